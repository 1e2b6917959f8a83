<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Cli</name>
    <message>
        <source>--port wants COM1..COM4 or a device path</source>
        <extracomment>An error in what pelagor-cli was given; options and COM1..COM4 stay as they are.</extracomment>
        <translation>--port espera COM1..COM4 o una ruta de dispositivo</translation>
    </message>
    <message>
        <source>%1: the ports are COM1 to COM4; give a device path for any other</source>
        <extracomment>%1 is the COM given (COM7).</extracomment>
        <translation>%1: los puertos son COM1 a COM4; indique una ruta de dispositivo para cualquier otro</translation>
    </message>
    <message>
        <source>--forget wants COM1..COM4 or unplugged</source>
        <translation>--forget espera COM1..COM4 o unplugged</translation>
    </message>
    <message>
        <source>usage: pelagor-cli [options] FILE.img
       pelagor-cli --inspect FILE.img
       pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</source>
        <extracomment>pelagor-cli --help, its first lines: keep the command lines as they are, except the words in capitals (FILE, PORT, N, TIME) if wanted.</extracomment>
        <translation>Uso: pelagor-cli [opciones] ARCHIVO.img
     pelagor-cli --inspect ARCHIVO.img
     pelagor-cli --history [N] [--since MOMENTO] [--until MOMENTO] [--ok|--failed] [--csv|--summary]
</translation>
    </message>
    <message>
        <source>Upgrades Quorvel devices from FILE.img over serial ports, one device on each port, all at once.
</source>
        <translation>Actualiza dispositivos Quorvel con ARCHIVO.img por puertos serie: uno en cada puerto, todos a la vez.
</translation>
    </message>
    <message>
        <source>  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device path (default COM1);
                    give it again for each further device
</source>
        <translation>  -p, --port PUERTO  COM1..COM4 (como los tiene el asistente) o una ruta de dispositivo (COM1 por
                     omisión); repítalo para cada dispositivo adicional
</translation>
    </message>
    <message>
        <source>  --list-ports      list the serial ports (node, by-id and by-path names, USB ids, maker,
                    product, serial number, COM number) and where COM1..COM4 lead and
                    why, then exit; with --json as one JSON array
</source>
        <translation>  --list-ports       mostrar los puertos serie (nodo, nombres by-id y by-path, identificadores USB,
                     fabricante, producto, número de serie, número COM) y adónde llevan COM1..COM4
                     y por qué, y salir; con --json, como una sola matriz JSON
</translation>
    </message>
    <message>
        <source>  --forget COMn     free the COM number of a port that is not plugged in, then say where
                    COM1..COM4 lead; --forget unplugged frees every such number
</source>
        <translation>  --forget COMn      liberar el número COM de un puerto que no está conectado y mostrar adónde
                     llevan COM1..COM4; --forget unplugged libera todos esos números
</translation>
    </message>
    <message>
        <source>  --trace           every frame sent and every byte received, in hex, on stderr
</source>
        <translation>  --trace            cada trama enviada y cada byte recibido, en hexadecimal, en stderr
</translation>
    </message>
    <message>
        <source>  -q, --quiet       print only the final line (with several ports, the summary too)
</source>
        <translation>  -q, --quiet        mostrar solo la última línea (con varios puertos, también el resumen)
</translation>
    </message>
    <message>
        <source>  --json            JSON Lines on stdout instead of the text: start, status, progress,
                    warning, interrupted, result and summary events
</source>
        <translation>  --json             JSON Lines en stdout en lugar del texto: eventos start, status, progress,
                     warning, interrupted, result y summary
</translation>
    </message>
    <message>
        <source>  --unit LABEL      the unit on the port given just before (with no -p, on COM1): its label
                    or serial number, for the record
</source>
        <translation>  --unit ETIQUETA    el dispositivo del puerto indicado justo antes (sin -p, en COM1): su etiqueta
                     o número de serie, para el registro
</translation>
    </message>
    <message>
        <source>  --station NAME    the bench&apos;s name for the record (default: the setting Bench/Station)
</source>
        <translation>  --station NOMBRE   el nombre del puesto para el registro (por omisión: el ajuste Bench/Station)
</translation>
    </message>
    <message>
        <source>  --operator NAME   who runs the bench, for the record
</source>
        <translation>  --operator NOMBRE  quién trabaja en el puesto, para el registro
</translation>
    </message>
    <message>
        <source>  --no-history      do not add this upgrade to the upgrade history
</source>
        <translation>  --no-history       no añadir esta actualización al historial de actualizaciones
</translation>
    </message>
    <message>
        <source>  --no-journal      do not send this upgrade&apos;s record to the system journal
</source>
        <translation>  --no-journal       no enviar el registro de esta actualización al diario del sistema
</translation>
    </message>
    <message>
        <source>  --history [N]     print the last N entries of the upgrade history (default 20), then exit;
                    with --since or --until, or --summary, every entry unless N is given
</source>
        <translation>  --history [N]      mostrar las últimas N entradas del historial de actualizaciones (20 por
                     omisión) y salir; con --since, --until o --summary, todas las entradas,
                     salvo que se indique N
</translation>
    </message>
    <message>
        <source>  --since TIME      --history from TIME on (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</source>
        <translation>  --since MOMENTO    --history desde MOMENTO (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</translation>
    </message>
    <message>
        <source>  --until TIME      --history up to TIME
</source>
        <translation>  --until MOMENTO    --history hasta MOMENTO
</translation>
    </message>
    <message>
        <source>  --ok              --history of the upgrades that went well
</source>
        <translation>  --ok               --history de las actualizaciones que salieron bien
</translation>
    </message>
    <message>
        <source>  --failed          --history of those that failed, blocks written or untouched
</source>
        <translation>  --failed           --history de las que fallaron, con bloques escritos o sin tocar el dispositivo
</translation>
    </message>
    <message>
        <source>  --csv             --history as CSV, for a spreadsheet
</source>
        <translation>  --csv              --history en CSV, para una hoja de cálculo
</translation>
    </message>
    <message>
        <source>  --summary         --history as a summary per image: OK, failed after blocks were written,
                    failed with nothing written (untouched), and the times
</source>
        <translation>  --summary          --history como resumen por imagen: correctas, fallidas tras escribir bloques,
                     fallidas sin escribir nada (intacto) y los tiempos
</translation>
    </message>
    <message>
        <source>  --inspect         print what FILE.img would send (size, handshake byte, SHA-256s) and
                    warn where it does not look like an upgrade file; sends nothing
</source>
        <translation>  --inspect          mostrar lo que enviaría ARCHIVO.img (tamaño, byte de negociación, SHA-256) y
                     avisar donde no parezca un archivo de actualización; no envía nada
</translation>
    </message>
    <message>
        <source>  --sha256 HEX      refuse FILE.img unless its SHA-256, of the whole file as sha256sum
                    prints it, is HEX; FILE.img.sha256 beside it, when there is one, is
                    checked the same way; a refused file opens no port (exit status 3)
</source>
        <translation>  --sha256 HEX       rechazar ARCHIVO.img si su SHA-256, el del archivo entero tal como lo muestra
                     sha256sum, no es HEX; ARCHIVO.img.sha256 a su lado, si existe, se comprueba
                     del mismo modo; un archivo rechazado no abre ningún puerto (estado de salida 3)
</translation>
    </message>
    <message>
        <source>  --repeat          unit after unit: once a unit&apos;s upgrade has ended, each port waits for
                    the next unit&apos;s start byte, for as long as it takes, until Ctrl+C
</source>
        <translation>  --repeat           dispositivo tras dispositivo: cuando termina la actualización de uno, cada
                     puerto espera el byte de inicio del siguiente, el tiempo que haga falta,
                     hasta Ctrl+C
</translation>
    </message>
    <message>
        <source>  --bell            ring the terminal&apos;s bell at each result
</source>
        <translation>  --bell             hacer sonar la campana del terminal en cada resultado
</translation>
    </message>
    <message>
        <source>  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;
                    0 runs the ticks back to back, for tests
</source>
        <translation>  --tick-ms N        periodo del tic en milisegundos, 0..1000 (10 por omisión); todas las esperas
                     se ajustan a él; 0 encadena los tics sin pausa, para pruebas
</translation>
    </message>
    <message>
        <source>  -h, --help        this text
</source>
        <translation>  -h, --help         este texto
</translation>
    </message>
    <message>
        <source>  -V, --version     the program&apos;s version
</source>
        <translation>  -V, --version      la versión del programa
</translation>
    </message>
    <message>
        <source>COM numbers: every serial port gets the lowest free one of COM1..COM4 when it is first seen
(built-in ports first, then USB adapters by socket), and keeps it, plugged in or not, until
you forget it; an adapter is known by its serial number, or without one by its socket.
While all four are held, a new port gets none.
PELAGOR_COMn, else the setting Ports/COMn, names a device node for COMn instead.
A COM that leads to no port fails at once (exit status 4).
</source>
        <translation>Números COM: cada puerto serie recibe el número libre más bajo de COM1..COM4 la primera vez que
se ve (primero los puertos integrados, después los adaptadores USB según su conector) y lo
conserva, conectado o no, hasta que usted lo olvide; un adaptador se reconoce por su número de
serie o, si no tiene, por su conector. Mientras los cuatro estén ocupados, un puerto nuevo no
recibe ninguno.
PELAGOR_COMn o, si no, el ajuste Ports/COMn indica en su lugar un nodo de dispositivo para COMn.
Un COM que no lleva a ningún puerto falla en el acto (estado de salida 4).
</translation>
    </message>
    <message>
        <source>exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any port), 2 usage error,
3 upgrade file cannot be opened or is not the one pinned, 4 port unavailable (not a single
port could be opened), 130 interrupted (with --repeat, how it ends: whatever the units&apos;
results, which the summary counts)
</source>
        <translation>estados de salida: 0 actualización correcta (en todos los puertos), 1 actualización fallida (en
algún puerto), 2 error de uso, 3 el archivo de actualización no se puede abrir o no es el exigido,
4 puerto no disponible (no se pudo abrir ningún puerto), 130 interrumpido (con --repeat, así es
como termina, sean cuales sean los resultados de los dispositivos, que el resumen cuenta)
</translation>
    </message>
    <message>
        <source>--tick-ms wants a whole number of milliseconds, 0 to %1</source>
        <translation>--tick-ms espera un número entero de milisegundos, de 0 a %1</translation>
    </message>
    <message>
        <source>--unit names one unit, and --repeat upgrades one after another on each port: leave --unit out</source>
        <translation>--unit nombra un solo dispositivo, y --repeat actualiza uno tras otro en cada puerto: quite --unit</translation>
    </message>
    <message>
        <source>--sha256 wants the upgrade file&apos;s SHA-256 once: 64 hex digits, as sha256sum prints them</source>
        <translation>--sha256 espera el SHA-256 del archivo de actualización una sola vez: 64 dígitos hexadecimales, tal como los muestra sha256sum</translation>
    </message>
    <message>
        <source>--unit goes after the -p of the port its unit is on</source>
        <translation>--unit va después del -p del puerto en el que está su dispositivo</translation>
    </message>
    <message>
        <source>--unit wants the unit&apos;s label or serial number</source>
        <translation>--unit espera la etiqueta o el número de serie del dispositivo</translation>
    </message>
    <message>
        <source>%1 has two units (%2 and %3); give one --unit after each -p</source>
        <extracomment>%1 is a port; %2 and %3 the two units given for it.</extracomment>
        <translation>%1 tiene dos dispositivos (%2 y %3); indique un solo --unit después de cada -p</translation>
    </message>
    <message>
        <source>--station and --operator want a name</source>
        <translation>--station y --operator esperan un nombre</translation>
    </message>
    <message>
        <source>--since, --until, --ok, --failed, --csv and --summary go with --history</source>
        <translation>--since, --until, --ok, --failed, --csv y --summary van con --history</translation>
    </message>
    <message>
        <source>--unit, --station and --operator go with an upgrade</source>
        <translation>--unit, --station y --operator van con una actualización</translation>
    </message>
    <message>
        <source>--%1 wants a time: today, yesterday, now, a date (2024-03-01) or a date and time (2024-03-01 14:30)</source>
        <extracomment>%1 is since or until; today, yesterday, now and the dates&apos; forms are what the option takes: keep them.</extracomment>
        <translation>--%1 espera un momento: today, yesterday, now, una fecha (2024-03-01) o una fecha y una hora (2024-03-01 14:30)</translation>
    </message>
    <message>
        <source>--ok and --failed go alone</source>
        <translation>--ok y --failed se excluyen entre sí</translation>
    </message>
    <message>
        <source>--csv and --json go alone</source>
        <translation>--csv y --json se excluyen entre sí</translation>
    </message>
    <message>
        <source>--history takes one number of entries at most</source>
        <translation>--history admite como mucho un número de entradas</translation>
    </message>
    <message>
        <source>--history wants a number of entries, 1 or more</source>
        <translation>--history espera un número de entradas, 1 o más</translation>
    </message>
    <message>
        <source>no upgrade file given</source>
        <translation>no se ha indicado ningún archivo de actualización</translation>
    </message>
    <message numerus="yes">
        <source>one upgrade file at a time (got %n)</source>
        <extracomment>%n upgrade files were given.</extracomment>
        <translation>
            <numerusform>solo un archivo de actualización cada vez (se ha indicado %n)</numerusform>
            <numerusform>solo un archivo de actualización cada vez (se han indicado %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>--list-ports, --history, --inspect and --forget each go alone</source>
        <translation>--list-ports, --history, --inspect y --forget se usan cada uno por separado</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not shown: &quot;RTL&quot; for a language written from right to left (Arabic, Hebrew), &quot;LTR&quot; for any other. It turns the wizard&apos;s windows and page.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>UserText</name>
    <message>
        <source>%1.</source>
        <extracomment>A phrase (%1, its first letter made a capital where the script has capitals) standing as a sentence of its own: write the full stop your language ends a sentence with.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Please turn device power ON.....</source>
        <extracomment>The transfer window&apos;s status line while it waits for the device to be switched on.</extracomment>
        <translation>Por favor, ENCIENDA el dispositivo.....</translation>
    </message>
    <message>
        <source>Programming %1%</source>
        <extracomment>The status line while blocks go out; %1 is how far it has come, 0 to 99, and &quot;%&quot; the percent sign.</extracomment>
        <translation>Programando %1&#xa0;%</translation>
    </message>
    <message>
        <source>Upgrade Complete</source>
        <extracomment>The status line once the device has taken the last block.</extracomment>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK</source>
        <extracomment>How an upgrade ended: the result box&apos;s text and the command line&apos;s last line. Quorvel is the device&apos;s name.</extracomment>
        <translation>Actualización de Quorvel correcta</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed</source>
        <translation>Actualización de Quorvel fallida</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>result</comment>
        <extracomment>An upgrade&apos;s result in a table&apos;s cell.</extracomment>
        <translation>correcto</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>result</comment>
        <translation>fallido</translation>
    </message>
    <message>
        <source>untouched</source>
        <translation>intacto</translation>
    </message>
    <message numerus="yes">
        <source>all %n blocks acknowledged</source>
        <extracomment>Why a transfer ended: it worked.</extracomment>
        <translation>
            <numerusform>%n bloque confirmado</numerusform>
            <numerusform>los %n bloques confirmados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no start byte from the device after %n prompts of %1 s each</source>
        <extracomment>%n prompts to switch the device on, each of %1 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>ningún byte de inicio del dispositivo tras %n aviso de %1 s</numerusform>
            <numerusform>ningún byte de inicio del dispositivo tras %n avisos de %1 s cada uno</numerusform>
        </translation>
    </message>
    <message>
        <source>no acknowledgement of the handshake within %1 s</source>
        <extracomment>%1 is a number of seconds (&quot;s&quot;).</extracomment>
        <translation>ninguna confirmación de la negociación en %1 s</translation>
    </message>
    <message numerus="yes">
        <source>no acknowledgement for block %1 of %n within %2 s</source>
        <extracomment>Block %1 of all %n blocks went unanswered for %2 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>ninguna confirmación del bloque %1 de %n en %2 s</numerusform>
            <numerusform>ninguna confirmación del bloque %1 de %n en %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the port has gone (cable pulled or device hung up) after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>el puerto ha desaparecido (cable desconectado o conexión cortada por el dispositivo) tras %1 de %n bloque</numerusform>
            <numerusform>el puerto ha desaparecido (cable desconectado o conexión cortada por el dispositivo) tras %1 de %n bloques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped by the user after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>detenido por el usuario tras %1 de %n bloque</numerusform>
            <numerusform>detenido por el usuario tras %1 de %n bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>the port could not be opened; nothing was sent</source>
        <translation>no se pudo abrir el puerto; no se ha enviado nada</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <extracomment>%1 is why the transfer ended (&quot;no start byte from the device ...&quot;).</extracomment>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>The port has gone: %1</source>
        <extracomment>%1 names the port: &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot; or a path.</extracomment>
        <translation>El puerto ha desaparecido: %1</translation>
    </message>
    <message>
        <source>All %1 blocks were written: the Quorvel has its new firmware.</source>
        <translation>Se han escrito los %1 bloques: el Quorvel tiene su nuevo firmware.</translation>
    </message>
    <message>
        <source>The upgrade stopped at the first block: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>La actualización se detuvo en el primer bloque: el firmware del Quorvel está incompleto.</translation>
    </message>
    <message>
        <source>The upgrade stopped after block %1 of %2: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>La actualización se detuvo tras el bloque %1 de %2: el firmware del Quorvel está incompleto.</translation>
    </message>
    <message>
        <source>No block of the firmware was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>No se ha enviado ningún bloque del firmware: el firmware del Quorvel no ha cambiado.</translation>
    </message>
    <message>
        <source>Nothing was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>No se ha enviado nada: el firmware del Quorvel no ha cambiado.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off, then upgrade again now with the same file and switch it on when asked.</source>
        <translation>Apague el Quorvel, vuelva a actualizarlo ahora con el mismo archivo y enciéndalo cuando se le pida.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off and on again, and check that it works as it should.</source>
        <translation>Apague y vuelva a encender el Quorvel, y compruebe que funciona como debe.</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, and leave the Quorvel connected. </source>
        <translation>Vuelva a conectar el cable (o el adaptador USB-serie) y deje el Quorvel conectado. </translation>
    </message>
    <message>
        <source>Leave the Quorvel connected and do not use it until it has been upgraded. </source>
        <translation>Deje el Quorvel conectado y no lo use hasta que se haya actualizado. </translation>
    </message>
    <message>
        <source>Check that the Quorvel is switched on, that the serial cable is plugged in at both ends, and that %1 is the port it is connected to; then upgrade again and switch the Quorvel on when asked.</source>
        <translation>Compruebe que el Quorvel está encendido, que el cable serie está conectado por ambos extremos y que %1 es el puerto al que está conectado; después, vuelva a actualizar y encienda el Quorvel cuando se le pida.</translation>
    </message>
    <message>
        <source>The Quorvel did not take this upgrade file&apos;s handshake: check that the file is the one for this Quorvel. </source>
        <translation>El Quorvel no ha aceptado la negociación de este archivo de actualización: compruebe que el archivo es el de este Quorvel. </translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, then upgrade again.</source>
        <translation>Vuelva a conectar el cable (o el adaptador USB-serie) y actualice de nuevo.</translation>
    </message>
    <message>
        <source>Upgrade again when you are ready.</source>
        <translation>Actualice de nuevo cuando esté listo.</translation>
    </message>
    <message>
        <source>Upgrade again when the port can be opened.</source>
        <translation>Actualice de nuevo cuando se pueda abrir el puerto.</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>actualizado</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then upgrade them again now with the same file and switch them on when asked.</source>
        <translation>Dispositivos escritos en parte, con el firmware incompleto: %1. Déjelos conectados; apáguelos, vuelva a actualizarlos ahora con el mismo archivo y enciéndalos cuando se le pida.</translation>
    </message>
    <message>
        <source>To upgrade again only the devices that failed: %1</source>
        <translation>Para volver a actualizar solo los dispositivos que fallaron: %1</translation>
    </message>
    <message>
        <source>No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the serial cable is plugged in at both ends and that %3 is the port it is connected to. Nothing has been sent yet.</source>
        <translation>Ninguna respuesta del Quorvel desde hace %1 s (dispone de %2 s). ¿Está encendido? Compruebe que el cable serie está conectado por ambos extremos y que %3 es el puerto al que está conectado. Todavía no se ha enviado nada.</translation>
    </message>
    <message>
        <source>The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it switched on and connected. None of the firmware has been sent yet.</source>
        <translation>El Quorvel no ha confirmado la negociación desde hace %1 s (dispone de %2 s). Manténgalo encendido y conectado. Todavía no se ha enviado nada del firmware.</translation>
    </message>
    <message>
        <source>No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel switched on and connected: the upgrade goes on by itself when it answers.</source>
        <translation>Ninguna confirmación del bloque %1 de %2 desde hace %3 s (dispone de %4 s). Mantenga el Quorvel encendido y conectado: la actualización continuará por sí sola cuando responda.</translation>
    </message>
    <message>
        <source>waiting for the start byte (%1 s)</source>
        <translation>esperando el byte de inicio (%1 s)</translation>
    </message>
    <message>
        <source>waiting for the handshake&apos;s acknowledgement (%1 s)</source>
        <translation>esperando la confirmación de la negociación (%1 s)</translation>
    </message>
    <message>
        <source>waiting for block %1 (%2 s)</source>
        <translation>esperando el bloque %1 (%2 s)</translation>
    </message>
    <message>
        <source>Stop the upgrade?</source>
        <translation>¿Detener la actualización?</translation>
    </message>
    <message>
        <source>The Quorvel&apos;s firmware is being written (block %1 of %2). If you stop now, it is left incomplete, and the Quorvel will not work until it has been upgraded again.</source>
        <translation>Se está escribiendo el firmware del Quorvel (bloque %1 de %2). Si detiene ahora la actualización, el firmware quedará incompleto y el Quorvel no funcionará hasta que se vuelva a actualizar.</translation>
    </message>
    <message>
        <source>The Quorvel is waiting for its new firmware; none of it has been written yet. If you stop now, its firmware stays as it was.</source>
        <translation>El Quorvel está esperando su nuevo firmware; todavía no se ha escrito nada de él. Si detiene ahora la actualización, su firmware seguirá como estaba.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>In front of something the user should know that does not stop the upgrade; %1 is that text.</extracomment>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Cannot find upgrade file</source>
        <extracomment>The headline of the box when the chosen upgrade file cannot be read.</extracomment>
        <translation>No se encuentra el archivo de actualización</translation>
    </message>
    <message>
        <source>Selected COM port unavailable</source>
        <extracomment>The headline when the port cannot be opened (&quot;COM port&quot; as in Setup, ComPort).</extracomment>
        <translation>El puerto COM elegido no está disponible</translation>
    </message>
    <message>
        <source>%1: no such device (%2)</source>
        <translation>%1: no existe el dispositivo (%2)</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3), and it is another user&apos;s: removing it needs an administrator (sudo rm %2); then try again</source>
        <translation>%1: el archivo de bloqueo %2 lo dejó un programa que ya no se está ejecutando (pid %3) y pertenece a otro usuario: para eliminarlo hace falta un administrador (sudo rm %2); después, vuelva a intentarlo</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3): remove it (rm %2), then try again</source>
        <translation>%1: el archivo de bloqueo %2 lo dejó un programa que ya no se está ejecutando (pid %3): elimínelo (rm %2) y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>%1: in use by %2; let it finish or end it, then try again</source>
        <translation>%1: lo está usando %2; deje que termine o ciérrelo y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>%1: in use: the lock file %2 holds it; remove that file if no program uses the port, then try again</source>
        <translation>%1: en uso: lo retiene el archivo de bloqueo %2; elimine ese archivo si ningún programa usa el puerto y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>%1: in use (%2)</source>
        <translation>%1: en uso (%2)</translation>
    </message>
    <message>
        <source>%1: the line settings could not be applied (%2)</source>
        <translation>%1: no se pudieron aplicar los ajustes de la línea (%2)</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>el puerto</translation>
    </message>
    <message>
        <source>(That lasts until the adapter is unplugged or the computer restarts.) Then upgrade.</source>
        <translation>(Esto dura hasta que se desconecte el adaptador o se reinicie el ordenador). Después, actualice.</translation>
    </message>
    <message>
        <source>%1: you may not open this port. It belongs to the group %2, which you are not in. This needs an administrator, once:</source>
        <translation>%1: no puede abrir este puerto. Pertenece al grupo %2, del que usted no forma parte. Hace falta un administrador, una sola vez:</translation>
    </message>
    <message>
        <source>Then log out and in again, and upgrade.</source>
        <translation>Después, cierre la sesión, vuelva a iniciarla y actualice.</translation>
    </message>
    <message>
        <source>%1: you may not open this port yet. You were added to the group %2, which it belongs to, after you logged in: log out and in again, then upgrade.</source>
        <translation>%1: todavía no puede abrir este puerto. Se le añadió al grupo %2, al que pertenece el puerto, después de iniciar la sesión: cierre la sesión, vuelva a iniciarla y actualice.</translation>
    </message>
    <message>
        <source>%1: you may not open this port: only %2 may read and write it (mode %3). This needs an administrator:</source>
        <translation>%1: no puede abrir este puerto: solo %2 puede leerlo y escribir en él (modo %3). Hace falta un administrador:</translation>
    </message>
    <message>
        <source>%1: you may not open this port (it needs read and write access). This needs an administrator:</source>
        <translation>%1: no puede abrir este puerto (hace falta acceso de lectura y escritura). Hace falta un administrador:</translation>
    </message>
    <message>
        <source>%1: permission denied; the device belongs to the group %2: join it (sudo adduser $USER %2), then log in again</source>
        <translation>%1: permiso denegado; el dispositivo pertenece al grupo %2: únase a él (sudo adduser $USER %2) y vuelva a iniciar la sesión</translation>
    </message>
    <message>
        <source>%1: permission denied; you joined the group %2, which the device belongs to, after this login started: log out and in again (or start a new login shell: su - $USER), then try again</source>
        <translation>%1: permiso denegado; se unió al grupo %2, al que pertenece el dispositivo, después de iniciar esta sesión: cierre la sesión y vuelva a iniciarla (o abra un nuevo intérprete de inicio de sesión: su - $USER) y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>%1: permission denied; you need read and write access to the device</source>
        <translation>%1: permiso denegado; necesita acceso de lectura y escritura al dispositivo</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, and the group %3 may read and write the device (mode %4)</source>
        <translation>%1: permiso denegado; solo su propietario, %2, y el grupo %3 pueden leer y escribir en el dispositivo (modo %4)</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, may read and write the device (mode %3)</source>
        <translation>%1: permiso denegado; solo su propietario, %2, puede leer y escribir en el dispositivo (modo %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only the group %2 may read and write the device (mode %3)</source>
        <translation>%1: permiso denegado; solo el grupo %2 puede leer y escribir en el dispositivo (modo %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only root may read and write the device (mode %2)</source>
        <extracomment>root is the name of the system&apos;s administrator account: keep it.</extracomment>
        <translation>%1: permiso denegado; solo root puede leer y escribir en el dispositivo (modo %2)</translation>
    </message>
    <message>
        <source>%1 is also open in %2, which may take the device&apos;s replies</source>
        <translation>%1 también está abierto en %2, que puede quedarse con las respuestas del dispositivo</translation>
    </message>
    <message>
        <source>%1; ./%2 is in the working folder: name it ./%2 to use it</source>
        <translation>%1; ./%2 está en la carpeta de trabajo: escriba ./%2 para usarlo</translation>
    </message>
    <message>
        <source>%1, you may not open it</source>
        <translation>%1, no tiene permiso para abrirlo</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (firmware %2)</translation>
    </message>
    <message>
        <source>locked by a lock file whose program is no longer running</source>
        <translation>bloqueado por un archivo de bloqueo cuyo programa ya no se está ejecutando</translation>
    </message>
    <message>
        <source>No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged in), or connect the cable to the computer&apos;s serial port.</source>
        <translation>Ningún COM lleva a un puerto serie. Conecte el adaptador USB-serie (aparece aquí en cuanto se conecta) o conecte el cable al puerto serie del ordenador.</translation>
    </message>
    <message>
        <source>this is the terminal %1 runs in, not a serial port</source>
        <translation>este es el terminal en el que se ejecuta %1, no un puerto serie</translation>
    </message>
    <message>
        <source>%1 is the system console: kernel messages or a login prompt on it may disturb the upgrade</source>
        <translation>%1 es la consola del sistema: los mensajes del núcleo o un indicador de inicio de sesión en ella pueden perturbar la actualización</translation>
    </message>
    <message>
        <source>%1 is the system console and is given no COM number</source>
        <translation>%1 es la consola del sistema y no recibe número COM</translation>
    </message>
    <message>
        <source>the upgrade history cannot be written (%1: %2)</source>
        <translation>no se puede escribir el historial de actualizaciones (%1: %2)</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>dispositivo %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>puesto %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK on %1</source>
        <translation>Actualización de Quorvel correcta en %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; blocks were written: the device may hold part of an image</source>
        <translation>Actualización de Quorvel fallida en %1: %2; se escribieron bloques: el dispositivo puede contener parte de una imagen</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; nothing was written to the device</source>
        <translation>Actualización de Quorvel fallida en %1: %2; no se escribió nada en el dispositivo</translation>
    </message>
    <message>
        <source>the system journal did not take the record of the upgrade (%1)</source>
        <translation>el diario del sistema no aceptó el registro de la actualización (%1)</translation>
    </message>
    <message>
        <source>no system journal here (%1 is not there): the upgrades are not recorded in it</source>
        <translation>no hay diario del sistema aquí (%1 no existe): las actualizaciones no se registran en él</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the file was cut short while it was read</source>
        <translation>el archivo se acortó mientras se leía</translation>
    </message>
    <message>
        <source>the file changed while it was read (it was written to meanwhile); try again once it has been written in full</source>
        <translation>el archivo cambió mientras se leía (alguien escribía en él); vuelva a intentarlo cuando se haya escrito por completo</translation>
    </message>
    <message numerus="yes">
        <source>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</source>
        <extracomment>%1 bytes long, but only %2 of them could be read.</extracomment>
        <translation>
            <numerusform>el archivo cambió mientras se leía (tenía %1 byte, pero se pudieron leer %2); vuelva a intentarlo cuando se haya escrito por completo</numerusform>
            <numerusform>el archivo cambió mientras se leía (tenía %1 bytes, pero se pudieron leer %2); vuelva a intentarlo cuando se haya escrito por completo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives more than the %1 bytes an image can hold</source>
        <extracomment>About an upgrade file read from a pipe: it gave more bytes than %1.</extracomment>
        <translation>
            <numerusform>proporciona más de %1 byte, lo máximo que cabe en una imagen</numerusform>
            <numerusform>proporciona más de %1 bytes, lo máximo que cabe en una imagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake byte is 00</source>
        <extracomment>%1 bytes long instead of %2 (the full size); the handshake characters are the file&apos;s last two, and 00 is a byte in hex.</extracomment>
        <translation>
            <numerusform>el archivo de actualización tiene %1 byte, no %2: no tiene caracteres de negociación y el byte de negociación es 00</numerusform>
            <numerusform>el archivo de actualización tiene %1 bytes, no %2: no tiene caracteres de negociación y el byte de negociación es 00</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2</source>
        <extracomment>%1 bytes long instead of %2 (the full size).</extracomment>
        <translation>
            <numerusform>el archivo de actualización tiene %1 byte, no %2</numerusform>
            <numerusform>el archivo de actualización tiene %1 bytes, no %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex digits; the handshake byte is %5</source>
        <extracomment>%1 and %2: where the two characters stand in the file; %3 %4: the bytes found there, in hex; %5: the handshake byte that follows, in hex.</extracomment>
        <translation>los caracteres de negociación (bytes %1 y %2 del archivo: %3 %4 en hexadecimal) no son ambos dígitos hexadecimales; el byte de negociación es %5</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <extracomment>Two bytes, in hex: &quot;bytes 00 1F&quot;.</extracomment>
        <translation>bytes %1</translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3</source>
        <extracomment>%1: the file&apos;s name; %2: its size; %3: the handshake byte, in hex.</extracomment>
        <translation>
            <numerusform>Archivo de actualización %1: %2 byte, byte de negociación %3</numerusform>
            <numerusform>Archivo de actualización %1: %2 bytes, byte de negociación %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes; %3: the handshake byte, in hex; %n: how many ports it is sent to at once.</extracomment>
        <translation>
            <numerusform>Archivo de actualización %1: %2 bytes, byte de negociación %3; %n puerto</numerusform>
            <numerusform>Archivo de actualización %1: %2 bytes, byte de negociación %3; %n puertos</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The rows of pelagor-cli --inspect: a label, then its value; sha256 and sha256sum are names.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>size</source>
        <translation>tamaño</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>handshake</source>
        <translation>negociación</translation>
    </message>
    <message>
        <source>none in the file, byte %1</source>
        <translation>ninguno en el archivo, byte %1</translation>
    </message>
    <message>
        <source>%1, byte %2</source>
        <translation>%1, byte %2</translation>
    </message>
    <message>
        <source>file sha256</source>
        <translation>sha256 del archivo</translation>
    </message>
    <message>
        <source>none: the file is longer than an image (%1 bytes) and is not read to its end</source>
        <translation>ninguno: el archivo es más largo que una imagen (%1 bytes) y no se lee hasta el final</translation>
    </message>
    <message>
        <source>%1 (the whole file, as sha256sum prints it)</source>
        <translation>%1 (el archivo entero, tal como lo muestra sha256sum)</translation>
    </message>
    <message>
        <source>%1 (the %2 bytes sent)</source>
        <translation>%1 (los %2 bytes enviados)</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>exigido</translation>
    </message>
    <message>
        <source>by %1: the file&apos;s SHA-256 matches</source>
        <translation>por %1: el SHA-256 del archivo coincide</translation>
    </message>
    <message>
        <source>Upgrade file refused: it is not the image pinned</source>
        <translation>Archivo de actualización rechazado: no es la imagen exigida</translation>
    </message>
    <message>
        <source>Upgrade file refused: the SHA-256 it is pinned to cannot be read</source>
        <translation>Archivo de actualización rechazado: no se puede leer el SHA-256 exigido para él</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; --sha256 expects %3</source>
        <translation>%1: el SHA-256 del archivo es %2; --sha256 espera %3</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; %3 expects %4</source>
        <translation>%1: el SHA-256 del archivo es %2; %3 espera %4</translation>
    </message>
    <message>
        <source>%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned</source>
        <translation>%1: %2 bytes, más largo que cualquier imagen (%3 bytes), así que no es la imagen exigida</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is too long for a list of SHA-256s</source>
        <translation>%1 es demasiado largo para una lista de SHA-256</translation>
    </message>
    <message>
        <source>%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file&apos;s name)</source>
        <translation>%1, línea %2: no es una línea de sha256sum (64 dígitos hexadecimales, dos espacios y el nombre del archivo)</translation>
    </message>
    <message>
        <source>%1 gives no SHA-256 for %2</source>
        <translation>%1 no da ningún SHA-256 para %2</translation>
    </message>
    <message>
        <source>%1 gives %2 two different SHA-256s (lines %3 and %4)</source>
        <translation>%1 da a %2 dos SHA-256 distintos (líneas %3 y %4)</translation>
    </message>
    <message>
        <source>Upgrade with this file anyway?</source>
        <translation>¿Actualizar con este archivo de todos modos?</translation>
    </message>
    <message>
        <source>only part of the entry was written</source>
        <translation>solo se escribió parte de la entrada</translation>
    </message>
    <message>
        <source>the upgrade history cannot be read (%1: %2)</source>
        <translation>no se puede leer el historial de actualizaciones (%1: %2)</translation>
    </message>
    <message>
        <source>No upgrades in the history yet (%1)</source>
        <translation>Todavía no hay actualizaciones en el historial (%1)</translation>
    </message>
    <message>
        <source>No upgrades in the history match (%1)</source>
        <translation>Ninguna actualización del historial coincide (%1)</translation>
    </message>
    <message>
        <source>image</source>
        <extracomment>The columns of pelagor-cli --history --summary, for each image: how many upgrades went well, failed, or failed with nothing written (untouched), the mean times, the first and the last upgrade.</extracomment>
        <translation>imagen</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correctas</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallidas</translation>
    </message>
    <message>
        <source>mean ok</source>
        <translation>duración media</translation>
    </message>
    <message>
        <source>mean wait</source>
        <translation>espera media</translation>
    </message>
    <message>
        <source>first (UTC)</source>
        <translation>primera (UTC)</translation>
    </message>
    <message>
        <source>last (UTC)</source>
        <translation>última (UTC)</translation>
    </message>
    <message>
        <source>time (UTC)</source>
        <comment>column</comment>
        <extracomment>The columns of pelagor-cli --history: short words, as a table&apos;s heading.</extracomment>
        <translation>fecha (UTC)</translation>
    </message>
    <message>
        <source>program</source>
        <comment>column</comment>
        <translation>programa</translation>
    </message>
    <message>
        <source>port</source>
        <comment>column</comment>
        <extracomment>The columns of the table after a run over several ports.</extracomment>
        <translation>puerto</translation>
    </message>
    <message>
        <source>device</source>
        <comment>column</comment>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>file</source>
        <comment>column</comment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>result</source>
        <comment>column</comment>
        <translation>resultado</translation>
    </message>
    <message>
        <source>cause</source>
        <comment>column</comment>
        <translation>causa</translation>
    </message>
    <message>
        <source>blocks</source>
        <comment>column</comment>
        <translation>bloques</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>column</comment>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>Under the transfer window&apos;s bar and on the command line: the port written to, &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot;.</extracomment>
        <translation>Puerto %1</translation>
    </message>
    <message numerus="yes">
        <source>Elapsed %1 s, %2 ticks</source>
        <extracomment>%1 seconds (&quot;s&quot;), %2 ticks of the 10 ms timer.</extracomment>
        <translation>
            <numerusform>Transcurrido: %1 s, %2 tic</numerusform>
            <numerusform>Transcurrido: %1 s, %2 tics</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 trace lines left out: the output was not read as fast as it came)</source>
        <translation>(%1 líneas de traza omitidas: la salida no se leyó tan rápido como llegaba)</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <extracomment>The progress line of pelagor-cli: block %1 of %2, %1 padded to three characters.</extracomment>
        <translation>bloque %1 de %2</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <extracomment>%1 is a time (&quot;1:05.3&quot;), on the progress line.</extracomment>
        <translation>quedan unos %1</translation>
    </message>
    <message>
        <source>power on</source>
        <extracomment>What a device is at, in the command line&apos;s line for each port: waiting to be switched on, the handshake, sending blocks.</extracomment>
        <translation>encendido</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>programando</translation>
    </message>
    <message>
        <source>unavailable</source>
        <comment>result</comment>
        <extracomment>A port&apos;s result in the table after a run over several ports: it could not be opened; the user stopped the run.</extracomment>
        <translation>no disponible</translation>
    </message>
    <message>
        <source>stopped</source>
        <comment>result</comment>
        <translation>detenido</translation>
    </message>
    <message>
        <source>firmware</source>
        <comment>column</comment>
        <translation>firmware</translation>
    </message>
    <message>
        <source>time</source>
        <comment>column</comment>
        <translation>duración</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two ports of a list (&quot;COM1, COM2 or COM3&quot;).</extracomment>
        <translation> o </translation>
    </message>
    <message>
        <source>%1; nothing was written to %2</source>
        <extracomment>%1: the run&apos;s result; %2: the ports or units not written to.</extracomment>
        <translation>%1; no se escribió nada en %2</translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade OK on all %n devices</source>
        <translation>
            <numerusform>Actualización de Quorvel correcta en %n dispositivo</numerusform>
            <numerusform>Actualización de Quorvel correcta en los %n dispositivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade failed on %1 of %n devices: %2</source>
        <extracomment>%1 of all %n devices failed; %2: the ports they are on, a list.</extracomment>
        <translation>
            <numerusform>Actualización de Quorvel fallida en %1 de %n dispositivo: %2</numerusform>
            <numerusform>Actualización de Quorvel fallida en %1 de %n dispositivos: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unit %2</source>
        <translation>%1: dispositivo %2</translation>
    </message>
    <message>
        <source>The port has gone while waiting for a unit, and takes no more: %1</source>
        <translation>El puerto ha desaparecido mientras esperaba un dispositivo y no admite más: %1</translation>
    </message>
    <message>
        <source>the port has gone while waiting for a unit</source>
        <translation>el puerto ha desaparecido mientras esperaba un dispositivo</translation>
    </message>
    <message>
        <source>No unit was upgraded</source>
        <translation>No se ha actualizado ningún dispositivo</translation>
    </message>
    <message>
        <source>%1 unit %2</source>
        <translation>%1 dispositivo %2</translation>
    </message>
    <message>
        <source>%1: port unavailable</source>
        <translation>%1: puerto no disponible</translation>
    </message>
    <message>
        <source>%1: port gone</source>
        <translation>%1: puerto desaparecido</translation>
    </message>
    <message>
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %4, unit after unit until Ctrl+C</source>
        <translation>Archivo de actualización %1: %2 bytes, byte de negociación %3; %4: dispositivo tras dispositivo hasta Ctrl+C</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s), each</source>
        <extracomment>How many ports wait for units, each on its own: &quot;1 port&quot;, &quot;4 ports, each&quot;.</extracomment>
        <translation>
            <numerusform>%n puerto</numerusform>
            <numerusform>%n puertos, cada uno</numerusform>
        </translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The columns of the table of a run unit after unit: how many units each port upgraded, how many failed and how many were left untouched (words that count units, apart from the summary&apos;s that count upgrades).</extracomment>
        <translation>puerto</translation>
    </message>
    <message>
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>units</source>
        <translation>dispositivos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>correctas</translation>
    </message>
    <message>
        <source>last</source>
        <translation>último</translation>
    </message>
    <message>
        <source>unit %1: %2</source>
        <translation>dispositivo %1: %2</translation>
    </message>
    <message>
        <source>0 done</source>
        <translation>hechos: 0</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, last %3</source>
        <translation>hechos: %1, fallidos: %2, último: %3</translation>
    </message>
    <message>
        <source>unit %1 %2</source>
        <translation>dispositivo %1: %2</translation>
    </message>
    <message>
        <source>port gone</source>
        <translation>puerto desaparecido</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>built-in serial port, %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>puerto serie integrado, %1</translation>
    </message>
    <message>
        <source>USB serial adapter %1:%2</source>
        <extracomment>An adapter that names no product: its vendor and product ids, in hex.</extracomment>
        <translation>adaptador USB-serie %1:%2</translation>
    </message>
    <message>
        <source>%1, the system console</source>
        <extracomment>%1 describes a port: &quot;built-in serial port, ttyS0&quot;.</extracomment>
        <translation>%1, la consola del sistema</translation>
    </message>
    <message>
        <source>by the socket it is plugged into, as another adapter has its serial number</source>
        <extracomment>How a port is known from one plugging to the next, after &quot;known&quot;: &quot;known by its serial number&quot;.</extracomment>
        <translation>por el conector en el que está enchufado, ya que otro adaptador tiene su mismo número de serie</translation>
    </message>
    <message>
        <source>by its serial number</source>
        <translation>por su número de serie</translation>
    </message>
    <message>
        <source>by the socket it is plugged into</source>
        <translation>por el conector en el que está enchufado</translation>
    </message>
    <message>
        <source>by its node</source>
        <translation>por su nodo</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>A program that has the port open: its name, and its process id.</extracomment>
        <translation>%1 (pid %2)</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>programa desconocido</translation>
    </message>
    <message>
        <source>%1, set by %2</source>
        <extracomment>Where a COM leads: %1 is a device path, %2 the variable that names it (PELAGOR_COM1); &quot;not there&quot;: nothing is at that path now.</extracomment>
        <translation>%1, definido por %2</translation>
    </message>
    <message>
        <source>%1, set by %2, not there</source>
        <translation>%1, definido por %2, no existe</translation>
    </message>
    <message>
        <source>%1, set in the settings</source>
        <extracomment>Where a COM leads: %1 is a device path named in the settings.</extracomment>
        <translation>%1, definido en los ajustes</translation>
    </message>
    <message>
        <source>%1, set in the settings, not there</source>
        <translation>%1, definido en los ajustes, no existe</translation>
    </message>
    <message>
        <source>not known: %1</source>
        <extracomment>Where a COM leads cannot be known; %1 says why.</extracomment>
        <translation>desconocido: %1</translation>
    </message>
    <message>
        <source>nothing plugged in</source>
        <extracomment>Beside a COM: no port is there for it.</extracomment>
        <translation>nada conectado</translation>
    </message>
    <message>
        <source>set by %1</source>
        <extracomment>Where a COM comes from: a variable, PELAGOR_COM1.</extracomment>
        <translation>definido por %1</translation>
    </message>
    <message>
        <source>set in the settings, %1</source>
        <extracomment>%1 names the setting: Ports/COM1.</extracomment>
        <translation>definido en los ajustes, %1</translation>
    </message>
    <message>
        <source>given to the adapter %1, known %2: %3</source>
        <extracomment>%1: the adapter (&quot;FT232R USB UART, FTDI&quot;); %2: how it is known (&quot;by its serial number&quot;); %3: what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>asignado al adaptador %1, reconocido %2: %3</translation>
    </message>
    <message>
        <source>given to the built-in serial port %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>asignado al puerto serie integrado %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1</source>
        <extracomment>The number is kept for a port that is not plugged in; %1 is what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>nada conectado; reservado para %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1 (%2)</source>
        <extracomment>%1: the port (&quot;USB Serial&quot;); %2: what it is known by.</extracomment>
        <translation>nada conectado; reservado para %1 (%2)</translation>
    </message>
    <message>
        <source>is not one of COM1 to COM4</source>
        <extracomment>After a port&apos;s name, as the user gave it: &quot;COM7 is not one of COM1 to COM4&quot;. COM1 to COM4 are names: keep them.</extracomment>
        <translation>no es uno de los puertos COM1 a COM4</translation>
    </message>
    <message>
        <source>cannot be looked up: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 cannot be looked up: ...&quot;; %1 says why.</extracomment>
        <translation>no se puede consultar: %1</translation>
    </message>
    <message>
        <source>leads to no port now; the COM numbers that do: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 leads to no port now; ...&quot;; %1 lists the COMs that lead somewhere.</extracomment>
        <translation>no lleva ahora a ningún puerto; los números COM que sí llevan a uno: %1</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that do: %2</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: the COMs that lead somewhere.</extracomment>
        <translation>no lleva ahora a ningún puerto (está reservado para %1, que no está conectado); los números COM que sí llevan a uno: %2</translation>
    </message>
    <message>
        <source>leads to no port now; no COM number does: plug in a serial adapter, or name a port with %1 or the setting %2</source>
        <extracomment>After a COM&apos;s name; %1: a variable (PELAGOR_COM2); %2: a setting (Ports/COM2): names, keep them.</extracomment>
        <translation>no lleva ahora a ningún puerto, y ningún número COM lleva a uno: conecte un adaptador serie o indique un puerto con %1 o con el ajuste %2</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); no COM number does: plug in a serial adapter, or name a port with %2 or the setting %3</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: a variable; %3: a setting.</extracomment>
        <translation>no lleva ahora a ningún puerto (está reservado para %1, que no está conectado), y ningún número COM lleva a uno: conecte un adaptador serie o indique un puerto con %2 o con el ajuste %3</translation>
    </message>
    <message>
        <source>%1, not plugged in</source>
        <extracomment>Beside a COM: the port its number is kept for (%1, &quot;USB Serial&quot;), not plugged in; or reached now through another COM, %2.</extracomment>
        <translation>%1, no conectado</translation>
    </message>
    <message>
        <source>%1, which %2 leads to now</source>
        <translation>%1, al que lleva ahora %2</translation>
    </message>
    <message>
        <source>kept for %1 (%2), which %3 leads to now</source>
        <extracomment>%1: the port; %2: what it is known by; %3: the other COM.</extracomment>
        <translation>reservado para %1 (%2), al que lleva ahora %3</translation>
    </message>
    <message>
        <source>leads to no port now: the port it is kept for, %1, is reached as %2 now</source>
        <extracomment>After a COM&apos;s name; %1: the port; %2: the COM that leads to it now.</extracomment>
        <translation>no lleva ahora a ningún puerto: el puerto para el que está reservado, %1, se alcanza ahora como %2</translation>
    </message>
    <message>
        <source>%1, interface %2</source>
        <extracomment>One port of an adapter with several: &quot;Dual RS232-HS, FTDI, interface 1&quot;.</extracomment>
        <translation>%1, interfaz %2</translation>
    </message>
    <message>
        <source>Waiting for a COM number (unplug a port, then Forget Unplugged): %1</source>
        <extracomment>In the Setup dialog; Forget Unplugged is its button&apos;s name: write it as that button is translated. %1 lists the waiting ports.</extracomment>
        <translation>Esperando un número COM (desconecte un puerto y pulse «Olvidar desconectados»): %1</translation>
    </message>
    <message>
        <source>%1 is free again; it was kept for %2</source>
        <extracomment>What forgetting a COM number came to; %1 is the COM, %2 the port it was kept for.</extracomment>
        <translation>%1 vuelve a estar libre; estaba reservado para %2</translation>
    </message>
    <message>
        <source>%1 is kept for no port</source>
        <translation>%1 no está reservado para ningún puerto</translation>
    </message>
    <message>
        <source>%1 stays: its port (%2) is plugged in; unplug it to forget its number</source>
        <extracomment>%1: the COM; %2: its port, which is plugged in.</extracomment>
        <translation>%1 se mantiene: su puerto (%2) está conectado; desconéctelo para olvidar su número</translation>
    </message>
    <message>
        <source>no COM number is kept for a port that is not plugged in</source>
        <translation>ningún número COM está reservado para un puerto desconectado</translation>
    </message>
    <message>
        <source>leads to no port now, not to what Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <extracomment>After the COM&apos;s label; Setup, ComPort names the menus: write them as translated. %1 is what the dialog showed beside that COM.</extracomment>
        <translation>no lleva ahora a ningún puerto, ni a lo que Configuración, Puerto COM mostraba para él cuando lo eligió (%1); no se ha enviado nada: vuelva a elegir el puerto</translation>
    </message>
    <message>
        <source>is another port now than Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <translation>lleva ahora a otro puerto distinto del que Configuración, Puerto COM mostraba para él cuando lo eligió (%1); no se ha enviado nada: vuelva a elegir el puerto</translation>
    </message>
    <message>
        <source>the COM numbers cannot be kept (%1); they hold for this run only</source>
        <extracomment>%1 says what went wrong with the file that keeps them.</extracomment>
        <translation>no se pueden conservar los números COM (%1); solo valen para esta ejecución</translation>
    </message>
    <message>
        <source>the serial number %1 is shared by more than one adapter (%2): each is known by the USB socket it is plugged into, and keeps its COM number only in that socket</source>
        <extracomment>%1: a USB serial number; %2: the adapters.</extracomment>
        <translation>el número de serie %1 lo comparten varios adaptadores (%2): cada uno se reconoce por el conector USB en el que está enchufado y solo conserva su número COM en ese conector</translation>
    </message>
    <message>
        <source>another program has held it for over two seconds</source>
        <extracomment>Why the COM numbers could not be had: their file, &quot;it&quot;.</extracomment>
        <translation>otro programa lo tiene retenido desde hace más de dos segundos</translation>
    </message>
    <message>
        <source>the program was stopped while another program had its turn</source>
        <translation>el programa se detuvo mientras otro programa tenía su turno</translation>
    </message>
    <message>
        <source>larger than %1 KiB, which no file of COM numbers is: it is not read, and left as it is</source>
        <translation>más de %1 KiB, que ningún archivo de números COM alcanza: no se lee y se deja como está</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2): the COM numbers are kept without taking turns with other programs, which may each give a port a number of its own at once</source>
        <translation>no se puede bloquear %1 (%2): los números COM se conservan sin coordinarse con otros programas, que podrían dar a la vez cada uno un número distinto a un mismo puerto</translation>
    </message>
    <message>
        <source>the settings cannot be read (%1: %2)</source>
        <translation>no se pueden leer los ajustes (%1: %2)</translation>
    </message>
    <message>
        <source>Serial ports:</source>
        <extracomment>The headings of pelagor-cli --list-ports.</extracomment>
        <translation>Puertos serie:</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>no se ha encontrado ninguno</translation>
    </message>
    <message>
        <source>COM ports:</source>
        <translation>Puertos COM:</translation>
    </message>
    <message>
        <source>USB id</source>
        <extracomment>Field names in pelagor-cli --list-ports (&quot;by-id&quot; and &quot;by-path&quot; are udev&apos;s folder names and stay as they are).</extracomment>
        <translation>identificador USB</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>fabricante</translation>
    </message>
    <message>
        <source>product</source>
        <translation>producto</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>número de serie</translation>
    </message>
    <message>
        <source>none yet: udev has not finished setting it up</source>
        <translation>ninguno todavía: udev no ha terminado de configurar el puerto</translation>
    </message>
    <message>
        <source>%1 by number, but %2 leads elsewhere</source>
        <translation>%1 por número, pero %2 lleva a otra parte</translation>
    </message>
    <message>
        <source>none: COM1 to COM4 are held; forget one whose port is not plugged in (pelagor-cli --forget COMn or --forget unplugged)</source>
        <translation>ninguno: COM1 a COM4 están ocupados; olvide uno cuyo puerto no esté conectado (pelagor-cli --forget COMn o --forget unplugged)</translation>
    </message>
    <message>
        <source>%1, numbered %2, for this run only</source>
        <extracomment>The COM of a port in --list-ports; %1: the COM; %2: how the port is known (&quot;by its serial number&quot;).</extracomment>
        <translation>%1, puerto reconocido %2, solo para esta ejecución</translation>
    </message>
    <message>
        <source>%1, numbered %2</source>
        <translation>%1, puerto reconocido %2</translation>
    </message>
    <message>
        <source>%1, %2, for this run only</source>
        <translation>%1, %2, solo para esta ejecución</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, missing</source>
        <extracomment>Where a COM leads, in --list-ports: %1 the COM, %2 a path, %3 why (&quot;given to the adapter ...&quot;); %4 the node the path is.</extracomment>
        <translation>%1 -&gt; %2 (%3), solo para esta ejecución, no existe</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), missing</source>
        <translation>%1 -&gt; %2 (%3), no existe</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, which is %4</source>
        <translation>%1 -&gt; %2 (%3), solo para esta ejecución, que es %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), which is %4</source>
        <translation>%1 -&gt; %2 (%3), que es %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only</source>
        <translation>%1 -&gt; %2 (%3), solo para esta ejecución</translation>
    </message>
    <message>
        <source>USB serial adapters without a serial port:</source>
        <translation>Adaptadores USB-serie sin puerto serie:</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>adaptador USB-serie</translation>
    </message>
    <message>
        <source>%1 (%2) at USB %3</source>
        <extracomment>An adapter without a port: %1 its chip (&quot;CH340&quot;); %2 its ids and what it says of itself; %3 where it is on the USB (&quot;1-1&quot;).</extracomment>
        <translation>%1 (%2) en USB %3</translation>
    </message>
    <message>
        <source>a program has taken it over (through usbfs)</source>
        <extracomment>Why an adapter has no serial port; usbfs is a name, keep it.</extracomment>
        <translation>un programa se ha hecho con él (a través de usbfs)</translation>
    </message>
    <message>
        <source>no driver is bound to it: this system may have no driver for it, or the driver&apos;s module is not loaded</source>
        <translation>no tiene ningún controlador asociado: puede que este sistema no tenga controlador para él o que el módulo del controlador no esté cargado</translation>
    </message>
    <message>
        <source>no driver is bound to it</source>
        <translation>no tiene ningún controlador asociado</translation>
    </message>
    <message>
        <source>its driver, %1, made no serial port</source>
        <translation>su controlador, %1, no ha creado ningún puerto serie</translation>
    </message>
    <message>
        <source>%1; the udev rules file %2 names its ids and may hand it to another program (%3): if you do not need that program, remove the package that owns that file, then plug the adapter in again</source>
        <extracomment>%1: why the adapter has no port; %2: a udev rules file; %3: what it starts.</extracomment>
        <translation>%1; el archivo de reglas de udev %2 menciona sus identificadores y puede cederlo a otro programa (%3): si no necesita ese programa, desinstale el paquete al que pertenece ese archivo y vuelva a conectar el adaptador</translation>
    </message>
    <message>
        <source>%1 sets %2</source>
        <extracomment>%1 is a udev rules file; %2 the keys it sets.</extracomment>
        <translation>%1 define %2</translation>
    </message>
    <message>
        <source>%1 sets nothing for it</source>
        <translation>%1 no define nada para él</translation>
    </message>
    <message>
        <source>%1 only sets who may use it (%2)</source>
        <translation>%1 solo define quién puede usarlo (%2)</translation>
    </message>
    <message>
        <source>%1; udev rules files name its ids, none known to hand it to another program: %2</source>
        <extracomment>%1: why the adapter has no port; %2: what each rules file sets.</extracomment>
        <translation>%1; hay archivos de reglas de udev que mencionan sus identificadores, pero de ninguno se sabe que lo ceda a otro programa: %2</translation>
    </message>
    <message>
        <source>no port given</source>
        <translation>no se ha indicado ningún puerto</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>ya está abierto en este programa</translation>
    </message>
    <message>
        <source>Unsupported line settings &quot;%1&quot;</source>
        <translation>Ajustes de línea no admitidos «%1»</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>No existe el dispositivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Device or resource busy (in use by another program)</source>
        <translation>Dispositivo o recurso ocupado (lo usa otro programa)</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported</source>
        <translation>no se admiten 1,5 bits de parada</translation>
    </message>
    <message>
        <source>low latency not offered (%1)</source>
        <translation>baja latencia no disponible (%1)</translation>
    </message>
    <message>
        <source>low latency already on</source>
        <translation>baja latencia ya activada</translation>
    </message>
    <message>
        <source>low latency refused (%1)</source>
        <translation>baja latencia rechazada (%1)</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>baja latencia activada</translation>
    </message>
    <message>
        <source>%1 is named twice; give each port once</source>
        <translation>%1 se ha indicado dos veces; indique cada puerto una sola vez</translation>
    </message>
    <message>
        <source>%1 and %2 are the same device (%3); give each port once</source>
        <translation>%1 y %2 son el mismo dispositivo (%3); indique cada puerto una sola vez</translation>
    </message>
    <message>
        <source>ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager keeps it off)</source>
        <translation>ModemManager sondea los puertos serie nuevos en busca de módems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager lo mantiene desactivado)</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty (if no braille display is used here)</source>
        <translation>brltty toma los adaptadores USB-serie por líneas braille: sudo apt-get remove brltty (si aquí no se usa ninguna línea braille)</translation>
    </message>
    <message>
        <source>Upgrading a Quorvel&apos;s firmware</source>
        <translation>Actualizando el firmware de un Quorvel</translation>
    </message>
    <message>
        <source>no system bus (%1): the machine may sleep during the upgrade</source>
        <translation>no hay bus del sistema (%1): el ordenador puede suspenderse durante la actualización</translation>
    </message>
    <message>
        <source>the system bus passes no file descriptors: the machine may sleep during the upgrade</source>
        <translation>el bus del sistema no transmite descriptores de archivo: el ordenador puede suspenderse durante la actualización</translation>
    </message>
    <message>
        <source>logind does not hold off sleep (%1): the machine may sleep during the upgrade</source>
        <translation>logind no impide la suspensión (%1): el ordenador puede suspenderse durante la actualización</translation>
    </message>
    <message>
        <source>logind gave no lock: the machine may sleep during the upgrade</source>
        <translation>logind no ha dado ningún bloqueo: el ordenador puede suspenderse durante la actualización</translation>
    </message>
    <message>
        <source>logind holds off sleep until the upgrade ends</source>
        <translation>logind impide la suspensión hasta que termine la actualización</translation>
    </message>
    <message>
        <source>the system bus (%1) does not answer: the machine may sleep during the upgrade</source>
        <translation>el bus del sistema (%1) no responde: el ordenador puede suspenderse durante la actualización</translation>
    </message>
    <message>
        <source>the system bus (%1) is not on a local socket: the machine may sleep during the upgrade</source>
        <translation>el bus del sistema (%1) no está en un socket local: el ordenador puede suspenderse durante la actualización</translation>
    </message>
    <message>
        <source>it closed the connection at once</source>
        <translation>cerró la conexión en el acto</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard</source>
        <translation>Asistente de actualización de Quorvel</translation>
    </message>
    <message>
        <source>Frees the COM numbers kept for ports that are not plugged in</source>
        <extracomment>What a screen reader says of the Forget Unplugged button.</extracomment>
        <translation>Libera los números COM reservados para puertos que no están conectados</translation>
    </message>
    <message>
        <source>looking…</source>
        <translation>buscando…</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard V1.0</source>
        <translation>Asistente de actualización de Quorvel V1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Error al imprimir: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>No se pudo imprimir la página.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>No hay ninguna impresora predeterminada.</translation>
    </message>
    <message>
        <source>no temporary folder for the PDF (%1)</source>
        <translation>no hay carpeta temporal para el PDF (%1)</translation>
    </message>
    <message>
        <source>the PDF could not be made in full in %1</source>
        <translation>no se pudo crear el PDF completo en %1</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>Solo se puede abrir un archivo.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <extracomment>After an error in what the program was given, on a line of its own.</extracomment>
        <translation>Pruebe --help.</translation>
    </message>
    <message>
        <source>Follow these steps to upgrade your Quorvel’s firmware.  You can only upgrade one Quorvel at a time.</source>
        <extracomment>The instructions page, line by line: the heading, drawn in blue. Quorvel is the device&apos;s name; Quorvel Remote Software is a program&apos;s name.</extracomment>
        <translation>Siga estos pasos para actualizar el firmware de su Quorvel.  Solo puede actualizar un Quorvel cada vez.</translation>
    </message>
    <message>
        <source>1.   Go to %1 and choose Quorvel-Firmware Upgrades.</source>
        <extracomment>A step of the page: keep the number, its full stop and the three spaces after it. %1 is the address of the maker&apos;s download page; &quot;Quorvel-Firmware Upgrades&quot; is the name of a page there.</extracomment>
        <translation>1.   Vaya a %1 y elija «Quorvel-Firmware Upgrades».</translation>
    </message>
    <message>
        <source>      Follow the instructions and download the latest Quorvel firmware. Note where you save the file.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front.</extracomment>
        <translation>      Siga las instrucciones y descargue el firmware de Quorvel más reciente. Anote dónde guarda el archivo.</translation>
    </message>
    <message>
        <source>2.   Save your Quorvel programs to your PC.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>2.   Guarde sus programas de Quorvel en su PC.</translation>
    </message>
    <message>
        <source>      You can do this using the Upload function in Quorvel Remote Software.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front. Upload is a function of Quorvel Remote Software, as that program names it.</extracomment>
        <translation>      Puede hacerlo con la función Upload de Quorvel Remote Software.</translation>
    </message>
    <message>
        <source>3.   Power off and disconnect all audio cables from the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>3.   Apague el Quorvel y desconecte de él todos los cables de audio.</translation>
    </message>
    <message>
        <source>4.   Connect an RS232 serial cable from the Quorvel to your computer’s serial port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>4.   Conecte un cable serie RS232 desde el Quorvel al puerto serie de su ordenador.</translation>
    </message>
    <message>
        <source>5.   Choose &lt;Setup-ComPort&gt; from the menus above, and select your com port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;Setup-ComPort&gt; names the menu Setup and its item ComPort: write them as the menus are translated, between &lt; and &gt;.</extracomment>
        <translation>5.   Elija &lt;Configuración-Puerto COM&gt; en los menús de arriba y seleccione su puerto COM.</translation>
    </message>
    <message>
        <source>6.   Choose &lt;File-Upgrade&gt; from the menus above, and power on the Quorvel when prompted.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;File-Upgrade&gt; names the menu File and its item Upgrade, as translated.</extracomment>
        <translation>6.   Elija &lt;Archivo-Actualizar&gt; en los menús de arriba y encienda el Quorvel cuando se le pida.</translation>
    </message>
    <message>
        <source>7.   The transfer progress window will open showing the progress of the upgrade.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>7.   Se abrirá la ventana de progreso de la transferencia, que muestra el avance de la actualización.</translation>
    </message>
    <message>
        <source>8.   When transfer is over click OK to complete the process.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. OK is the result box&apos;s button, as Qt names it in the language.</extracomment>
        <translation>8.   Cuando termine la transferencia, haga clic en Aceptar para completar el proceso.</translation>
    </message>
    <message>
        <source>9.   Cycle the power off then on and check for normal operation of the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>9.   Apague y vuelva a encender el Quorvel y compruebe que funciona con normalidad.</translation>
    </message>
    <message>
        <source>      You are ready to go!</source>
        <extracomment>The page&apos;s last line: keep the six spaces in front.</extracomment>
        <translation>      ¡Su Quorvel está listo!</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>result</comment>
        <translation>intacto</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>units</comment>
        <translation>fallidos</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>units</comment>
        <translation>intactos</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list</comment>
        <extracomment>Between the items of a list of names (&quot;COM1, COM2, COM3&quot;): the separator your language writes, with its space.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <comment>list</comment>
        <extracomment>Between the items of a list whose items hold commas themselves (&quot;FT232R USB UART, FTDI, ttyUSB0; CH340, ttyUSB1&quot;), and between the two parts of a result line: the separator your language writes, with its space.</extracomment>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%1 on all %n units</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade OK&quot;); %n units were upgraded, one after another.</extracomment>
        <translation>
            <numerusform>%1 en %n dispositivo</numerusform>
            <numerusform>%1 en los %n dispositivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 of %n units: %3</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade failed&quot;); %2 of all %n units failed; %3: which, a list.</extracomment>
        <translation>
            <numerusform>%1 en %2 de %n dispositivo: %3</numerusform>
            <numerusform>%1 en %2 de %n dispositivos: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <comment>COM label</comment>
        <extracomment>A COM as the transfer window and the result name it: %1 the COM, %2 the device path it leads to, %3 the port (&quot;FT232R USB UART, FTDI, ttyUSB0&quot;).</extracomment>
        <translation>%1 (%2: %3)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <comment>COM label</comment>
        <extracomment>The same for a COM that a variable or the settings name: %2 the device path, %3 where it comes from (&quot;set by PELAGOR_COM1&quot;).</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menus. The instructions page names two of them with their item, &quot;&lt;File-Upgrade&gt;&quot; and &quot;&lt;Setup-ComPort&gt;&quot;: write those as these are.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;ComPort</source>
        <extracomment>The item that chooses the serial port (COM1 to COM4).</extracomment>
        <translation>&amp;Puerto COM</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Upgrade Wizard...</source>
        <extracomment>Quorvel Upgrade Wizard is the program&apos;s name, as its window title is translated.</extracomment>
        <translation>&amp;Acerca del Asistente de actualización de Quorvel...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The button that goes on with an upgrade file that warned.</extracomment>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Prints the instructions page on the default printer, without a dialog, and ends.</source>
        <translation>Imprime la página de instrucciones en la impresora predeterminada, sin diálogo, y termina.</translation>
    </message>
    <message>
        <source>Writes the instructions page to a PDF file and ends.</source>
        <extracomment>&quot;file&quot; is what --print-to-pdf takes, in pelagor --help: &quot;--print-to-pdf &lt;file&gt;&quot;.</extracomment>
        <translation>Escribe la página de instrucciones en un archivo PDF y termina.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The wizard&apos;s one argument, in pelagor --help: its name, what it is, and how the usage line shows it.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Starts with File, Upgrade, the upgrade file chosen in its folder.</source>
        <extracomment>&quot;image&quot; is what --upgrade takes, in pelagor --help. File, Upgrade names the menu and its item, as translated.</extracomment>
        <translation>Empieza con Archivo, Actualizar, con el archivo de actualización elegido en su carpeta.</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>Upgrades the firmware of a Quorvel device over a serial port.
Setup, ComPort offers COM1 to COM4. Every serial port that is there gets a COM
number of its own when it is first seen, the lowest free one (built-in ports
first, then USB adapters by socket), and keeps it, plugged in or not, until
you forget it (Forget Unplugged, or pelagor-cli --forget); an adapter is known
by its serial number, or without one by its socket.
PELAGOR_COM1..PELAGOR_COM4, or the setting Ports/COM1..COM4, name a device
node for a COM instead. pelagor-cli --list-ports shows where each one leads.</source>
        <extracomment>pelagor --help: what the wizard does, in lines of at most 80 characters. Setup, ComPort and Forget Unplugged as the menus and the button are translated; COM1 to COM4, PELAGOR_COM1..PELAGOR_COM4, Ports/COM1..COM4 and the pelagor-cli options are names.</extracomment>
        <translation>Actualiza el firmware de un dispositivo Quorvel a través de un puerto serie.
Configuración, Puerto COM ofrece de COM1 a COM4. Cada puerto serie presente
recibe un número COM propio la primera vez que se ve, el más bajo que esté libre
(primero los puertos integrados, después los adaptadores USB según su
conector), y lo conserva, conectado o no, hasta que usted lo olvide (Olvidar
desconectados, o pelagor-cli --forget); un adaptador se reconoce por su número
de serie o, si no tiene, por su conector.
PELAGOR_COM1..PELAGOR_COM4, o el ajuste Ports/COM1..COM4, indican en su lugar
un nodo de dispositivo para un COM. pelagor-cli --list-ports muestra adónde
lleva cada uno.</translation>
    </message>
    <message>
        <source>A file to open as the document (read only).</source>
        <translation>Un archivo que se abre como documento (solo lectura).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>About Quorvel Upgrader</source>
        <extracomment>The About box&apos;s title; Quorvel Upgrader is the program&apos;s short name.</extracomment>
        <translation>Acerca del actualizador de Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a dialog and takes its choice.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Program Data Files (*.img)</source>
        <extracomment>The file dialog&apos;s one filter: its name, then the pattern, which must stay &quot;(*.img)&quot; as it is.</extracomment>
        <translation>Archivos de datos de programa (*.img)</translation>
    </message>
    <message>
        <source>Quorvel Upgrader Update</source>
        <extracomment>The transfer window&apos;s title.</extracomment>
        <translation>Actualización de Quorvel</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The box around the transfer window&apos;s progress bar.</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <extracomment>The title of the dialog that Setup, ComPort opens.</extracomment>
        <translation>Configuración del puerto COM</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <extracomment>The box around COM1 to COM4 (names, which stay as they are).</extracomment>
        <translation>Puertos COM</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a dialog and leaves everything as it was.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Forget Unplugged</source>
        <extracomment>The button that frees the COM numbers kept for ports that are not plugged in; other texts name it (&quot;then Forget Unplugged&quot;).</extracomment>
        <translation>&amp;Olvidar desconectados</translation>
    </message>
</context>
</TS>
