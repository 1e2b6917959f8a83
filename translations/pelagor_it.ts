<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Cli</name>
    <message>
        <source>--port wants COM1..COM4 or a device path</source>
        <extracomment>An error in what pelagor-cli was given; options and COM1..COM4 stay as they are.</extracomment>
        <translation>--port richiede COM1..COM4 o il percorso di un dispositivo</translation>
    </message>
    <message>
        <source>%1: the ports are COM1 to COM4; give a device path for any other</source>
        <extracomment>%1 is the COM given (COM7).</extracomment>
        <translation>%1: le porte sono da COM1 a COM4; per qualsiasi altra indica il percorso del dispositivo</translation>
    </message>
    <message>
        <source>--forget wants COM1..COM4 or unplugged</source>
        <translation>--forget richiede COM1..COM4 o unplugged</translation>
    </message>
    <message>
        <source>usage: pelagor-cli [options] FILE.img
       pelagor-cli --inspect FILE.img
       pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</source>
        <extracomment>pelagor-cli --help, its first lines: keep the command lines as they are, except the words in capitals (FILE, PORT, N, TIME) if wanted.</extracomment>
        <translation>Uso: pelagor-cli [opzioni] FILE.img
     pelagor-cli --inspect FILE.img
     pelagor-cli --history [N] [--since DATA] [--until DATA] [--ok|--failed] [--csv|--summary]
</translation>
    </message>
    <message>
        <source>Upgrades Quorvel devices from FILE.img over serial ports, one device on each port, all at once.
</source>
        <translation>Aggiorna dispositivi Quorvel con FILE.img tramite porte seriali, un dispositivo per porta,
tutti insieme.
</translation>
    </message>
    <message>
        <source>  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device path (default COM1);
                    give it again for each further device
</source>
        <translation>  -p, --port PORTA  COM1..COM4 (come li mostra l&apos;assistente) o il percorso di un dispositivo
                    (predefinito COM1); da ripetere per ogni altro dispositivo
</translation>
    </message>
    <message>
        <source>  --list-ports      list the serial ports (node, by-id and by-path names, USB ids, maker,
                    product, serial number, COM number) and where COM1..COM4 lead and
                    why, then exit; with --json as one JSON array
</source>
        <translation>  --list-ports      elenca le porte seriali (file di dispositivo, nomi by-id e by-path, ID USB,
                    produttore, prodotto, numero di serie, numero COM) e a cosa corrispondono
                    COM1..COM4 e perché, poi esce; con --json come un unico array JSON
</translation>
    </message>
    <message>
        <source>  --forget COMn     free the COM number of a port that is not plugged in, then say where
                    COM1..COM4 lead; --forget unplugged frees every such number
</source>
        <translation>  --forget COMn     libera il numero COM di una porta non collegata, poi mostra a cosa
                    corrispondono COM1..COM4; --forget unplugged libera tutti questi numeri
</translation>
    </message>
    <message>
        <source>  --trace           every frame sent and every byte received, in hex, on stderr
</source>
        <translation>  --trace           ogni frame inviato e ogni byte ricevuto, in esadecimale, su stderr
</translation>
    </message>
    <message>
        <source>  -q, --quiet       print only the final line (with several ports, the summary too)
</source>
        <translation>  -q, --quiet       stampa solo la riga finale (con più porte, anche il riepilogo)
</translation>
    </message>
    <message>
        <source>  --json            JSON Lines on stdout instead of the text: start, status, progress,
                    warning, interrupted, result and summary events
</source>
        <translation>  --json            JSON Lines su stdout invece del testo: eventi start, status, progress,
                    warning, interrupted, result e summary
</translation>
    </message>
    <message>
        <source>  --unit LABEL      the unit on the port given just before (with no -p, on COM1): its label
                    or serial number, for the record
</source>
        <translation>  --unit ETICHETTA  l&apos;unità sulla porta indicata subito prima (senza -p, su COM1): la sua
                    etichetta o il numero di serie, per il registro
</translation>
    </message>
    <message>
        <source>  --station NAME    the bench&apos;s name for the record (default: the setting Bench/Station)
</source>
        <translation>  --station NOME    il nome della postazione, per il registro (predefinito: l&apos;impostazione
                    Bench/Station)
</translation>
    </message>
    <message>
        <source>  --operator NAME   who runs the bench, for the record
</source>
        <translation>  --operator NOME   chi lavora alla postazione, per il registro
</translation>
    </message>
    <message>
        <source>  --no-history      do not add this upgrade to the upgrade history
</source>
        <translation>  --no-history      non aggiunge questo aggiornamento alla cronologia degli aggiornamenti
</translation>
    </message>
    <message>
        <source>  --no-journal      do not send this upgrade&apos;s record to the system journal
</source>
        <translation>  --no-journal      non invia la registrazione di questo aggiornamento al journal di sistema
</translation>
    </message>
    <message>
        <source>  --history [N]     print the last N entries of the upgrade history (default 20), then exit;
                    with --since or --until, or --summary, every entry unless N is given
</source>
        <translation>  --history [N]     stampa le ultime N voci della cronologia degli aggiornamenti (predefinito
                    20), poi esce; con --since o --until, o con --summary, tutte le voci, se N
                    non è indicato
</translation>
    </message>
    <message>
        <source>  --since TIME      --history from TIME on (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</source>
        <translation>  --since DATA      --history da DATA in poi (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</translation>
    </message>
    <message>
        <source>  --until TIME      --history up to TIME
</source>
        <translation>  --until DATA      --history fino a DATA
</translation>
    </message>
    <message>
        <source>  --ok              --history of the upgrades that went well
</source>
        <translation>  --ok              --history degli aggiornamenti riusciti
</translation>
    </message>
    <message>
        <source>  --failed          --history of those that failed, blocks written or untouched
</source>
        <translation>  --failed          --history di quelli non riusciti, con blocchi scritti o intatti
</translation>
    </message>
    <message>
        <source>  --csv             --history as CSV, for a spreadsheet
</source>
        <translation>  --csv             --history in formato CSV, per un foglio di calcolo
</translation>
    </message>
    <message>
        <source>  --summary         --history as a summary per image: OK, failed after blocks were written,
                    failed with nothing written (untouched), and the times
</source>
        <translation>  --summary         --history come riepilogo per immagine: riusciti, non riusciti dopo aver
                    scritto blocchi, non riusciti senza scrivere nulla (intatti) e i tempi
</translation>
    </message>
    <message>
        <source>  --inspect         print what FILE.img would send (size, handshake byte, SHA-256s) and
                    warn where it does not look like an upgrade file; sends nothing
</source>
        <translation>  --inspect         stampa cosa invierebbe FILE.img (dimensione, byte di handshake, SHA-256) e
                    avvisa se non sembra un file di aggiornamento; non invia nulla
</translation>
    </message>
    <message>
        <source>  --sha256 HEX      refuse FILE.img unless its SHA-256, of the whole file as sha256sum
                    prints it, is HEX; FILE.img.sha256 beside it, when there is one, is
                    checked the same way; a refused file opens no port (exit status 3)
</source>
        <translation>  --sha256 HEX      rifiuta FILE.img se il suo SHA-256, dell&apos;intero file come lo stampa
                    sha256sum, non è HEX; anche FILE.img.sha256 accanto, se c&apos;è, viene
                    verificato così; un file rifiutato non apre nessuna porta (stato di uscita 3)
</translation>
    </message>
    <message>
        <source>  --repeat          unit after unit: once a unit&apos;s upgrade has ended, each port waits for
                    the next unit&apos;s start byte, for as long as it takes, until Ctrl+C
</source>
        <translation>  --repeat          un&apos;unità dopo l&apos;altra: finito l&apos;aggiornamento di un&apos;unità, ogni porta attende
                    il byte di avvio dell&apos;unità successiva, senza limiti di tempo, fino a Ctrl+C
</translation>
    </message>
    <message>
        <source>  --bell            ring the terminal&apos;s bell at each result
</source>
        <translation>  --bell            fa suonare il campanello del terminale a ogni risultato
</translation>
    </message>
    <message>
        <source>  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;
                    0 runs the ticks back to back, for tests
</source>
        <translation>  --tick-ms N       periodo del tick in millisecondi, 0..1000 (predefinito 10); ogni attesa
                    si adegua; 0 esegue i tick uno dopo l&apos;altro, per i test
</translation>
    </message>
    <message>
        <source>  -h, --help        this text
</source>
        <translation>  -h, --help        questo testo
</translation>
    </message>
    <message>
        <source>  -V, --version     the program&apos;s version
</source>
        <translation>  -V, --version     la versione del programma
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
        <translation>Numeri COM: ogni porta seriale riceve il più basso libero tra COM1..COM4 la prima volta che
viene vista (prima le porte integrate, poi gli adattatori USB per presa) e lo mantiene, collegata
o no, finché non lo dimentichi; un adattatore è riconosciuto dal numero di serie o, se non ne ha,
dalla presa. Finché tutti e quattro sono occupati, una nuova porta non ne riceve nessuno.
PELAGOR_COMn, altrimenti l&apos;impostazione Ports/COMn, indica invece un file di dispositivo per COMn.
Una COM che non corrisponde a nessuna porta fallisce subito (stato di uscita 4).
</translation>
    </message>
    <message>
        <source>exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any port), 2 usage error,
3 upgrade file cannot be opened or is not the one pinned, 4 port unavailable (not a single
port could be opened), 130 interrupted (with --repeat, how it ends: whatever the units&apos;
results, which the summary counts)
</source>
        <translation>stato di uscita: 0 aggiornamento riuscito (su ogni porta), 1 aggiornamento non riuscito (su
almeno una porta), 2 errore di utilizzo, 3 file di aggiornamento non apribile o diverso da quello
fissato, 4 porta non disponibile (non si è potuta aprire nessuna porta), 130 interrotto (con
--repeat è il modo in cui finisce, qualunque sia il risultato delle unità, che il riepilogo conta)
</translation>
    </message>
    <message>
        <source>--tick-ms wants a whole number of milliseconds, 0 to %1</source>
        <translation>--tick-ms richiede un numero intero di millisecondi, da 0 a %1</translation>
    </message>
    <message>
        <source>--unit names one unit, and --repeat upgrades one after another on each port: leave --unit out</source>
        <translation>--unit indica una sola unità, e --repeat ne aggiorna una dopo l&apos;altra su ogni porta: ometti --unit</translation>
    </message>
    <message>
        <source>--sha256 wants the upgrade file&apos;s SHA-256 once: 64 hex digits, as sha256sum prints them</source>
        <translation>--sha256 richiede lo SHA-256 del file di aggiornamento una sola volta: 64 cifre esadecimali, come le stampa sha256sum</translation>
    </message>
    <message>
        <source>--unit goes after the -p of the port its unit is on</source>
        <translation>--unit va dopo il -p della porta su cui si trova la sua unità</translation>
    </message>
    <message>
        <source>--unit wants the unit&apos;s label or serial number</source>
        <translation>--unit richiede l&apos;etichetta o il numero di serie dell&apos;unità</translation>
    </message>
    <message>
        <source>%1 has two units (%2 and %3); give one --unit after each -p</source>
        <extracomment>%1 is a port; %2 and %3 the two units given for it.</extracomment>
        <translation>%1 ha due unità (%2 e %3); indica un solo --unit dopo ogni -p</translation>
    </message>
    <message>
        <source>--station and --operator want a name</source>
        <translation>--station e --operator richiedono un nome</translation>
    </message>
    <message>
        <source>--since, --until, --ok, --failed, --csv and --summary go with --history</source>
        <translation>--since, --until, --ok, --failed, --csv e --summary vanno con --history</translation>
    </message>
    <message>
        <source>--unit, --station and --operator go with an upgrade</source>
        <translation>--unit, --station e --operator vanno con un aggiornamento</translation>
    </message>
    <message>
        <source>--%1 wants a time: today, yesterday, now, a date (2024-03-01) or a date and time (2024-03-01 14:30)</source>
        <extracomment>%1 is since or until; today, yesterday, now and the dates&apos; forms are what the option takes: keep them.</extracomment>
        <translation>--%1 richiede un momento: today, yesterday, now, una data (2024-03-01) o una data e un&apos;ora (2024-03-01 14:30)</translation>
    </message>
    <message>
        <source>--ok and --failed go alone</source>
        <translation>--ok e --failed non vanno usati insieme</translation>
    </message>
    <message>
        <source>--csv and --json go alone</source>
        <translation>--csv e --json non vanno usati insieme</translation>
    </message>
    <message>
        <source>--history takes one number of entries at most</source>
        <translation>--history accetta al massimo un numero di voci</translation>
    </message>
    <message>
        <source>--history wants a number of entries, 1 or more</source>
        <translation>--history richiede un numero di voci, 1 o più</translation>
    </message>
    <message>
        <source>no upgrade file given</source>
        <translation>nessun file di aggiornamento indicato</translation>
    </message>
    <message numerus="yes">
        <source>one upgrade file at a time (got %n)</source>
        <extracomment>%n upgrade files were given.</extracomment>
        <translation>
            <numerusform>un file di aggiornamento alla volta (indicato: %n)</numerusform>
            <numerusform>un file di aggiornamento alla volta (indicati: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>--list-ports, --history, --inspect and --forget each go alone</source>
        <translation>--list-ports, --history, --inspect e --forget vanno usati ciascuno da solo</translation>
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
        <translation>Accendi ora il dispositivo.....</translation>
    </message>
    <message>
        <source>Programming %1%</source>
        <extracomment>The status line while blocks go out; %1 is how far it has come, 0 to 99, and &quot;%&quot; the percent sign.</extracomment>
        <translation>Programmazione %1%</translation>
    </message>
    <message>
        <source>Upgrade Complete</source>
        <extracomment>The status line once the device has taken the last block.</extracomment>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK</source>
        <extracomment>How an upgrade ended: the result box&apos;s text and the command line&apos;s last line. Quorvel is the device&apos;s name.</extracomment>
        <translation>Aggiornamento del Quorvel riuscito</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed</source>
        <translation>Aggiornamento del Quorvel non riuscito</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>result</comment>
        <extracomment>An upgrade&apos;s result in a table&apos;s cell.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>result</comment>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>untouched</source>
        <translation>intatti</translation>
    </message>
    <message numerus="yes">
        <source>all %n blocks acknowledged</source>
        <extracomment>Why a transfer ended: it worked.</extracomment>
        <translation>
            <numerusform>%n blocco confermato</numerusform>
            <numerusform>tutti i %n blocchi confermati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no start byte from the device after %n prompts of %1 s each</source>
        <extracomment>%n prompts to switch the device on, each of %1 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>nessun byte di avvio dal dispositivo dopo %n richiesta di %1 s</numerusform>
            <numerusform>nessun byte di avvio dal dispositivo dopo %n richieste di %1 s ciascuna</numerusform>
        </translation>
    </message>
    <message>
        <source>no acknowledgement of the handshake within %1 s</source>
        <extracomment>%1 is a number of seconds (&quot;s&quot;).</extracomment>
        <translation>nessuna conferma dell&apos;handshake entro %1 s</translation>
    </message>
    <message numerus="yes">
        <source>no acknowledgement for block %1 of %n within %2 s</source>
        <extracomment>Block %1 of all %n blocks went unanswered for %2 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>nessuna conferma per il blocco %1 di %n entro %2 s</numerusform>
            <numerusform>nessuna conferma per il blocco %1 di %n entro %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the port has gone (cable pulled or device hung up) after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>la porta è scomparsa (cavo staccato o linea chiusa dal dispositivo) dopo %1 di %n blocco</numerusform>
            <numerusform>la porta è scomparsa (cavo staccato o linea chiusa dal dispositivo) dopo %1 di %n blocchi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped by the user after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>interrotto dall&apos;utente dopo %1 di %n blocco</numerusform>
            <numerusform>interrotto dall&apos;utente dopo %1 di %n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>the port could not be opened; nothing was sent</source>
        <translation>non è stato possibile aprire la porta; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <extracomment>%1 is why the transfer ended (&quot;no start byte from the device ...&quot;).</extracomment>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>The port has gone: %1</source>
        <extracomment>%1 names the port: &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot; or a path.</extracomment>
        <translation>La porta è scomparsa: %1</translation>
    </message>
    <message>
        <source>All %1 blocks were written: the Quorvel has its new firmware.</source>
        <translation>Tutti i %1 blocchi sono stati scritti: il Quorvel ha il nuovo firmware.</translation>
    </message>
    <message>
        <source>The upgrade stopped at the first block: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>L&apos;aggiornamento si è fermato al primo blocco: il firmware del Quorvel è incompleto.</translation>
    </message>
    <message>
        <source>The upgrade stopped after block %1 of %2: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>L&apos;aggiornamento si è fermato dopo il blocco %1 di %2: il firmware del Quorvel è incompleto.</translation>
    </message>
    <message>
        <source>No block of the firmware was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>Non è stato inviato nessun blocco del firmware: il firmware del Quorvel è invariato.</translation>
    </message>
    <message>
        <source>Nothing was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>Non è stato inviato nulla: il firmware del Quorvel è invariato.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off, then upgrade again now with the same file and switch it on when asked.</source>
        <translation>Spegni il Quorvel, poi aggiorna di nuovo subito con lo stesso file e accendilo quando richiesto.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off and on again, and check that it works as it should.</source>
        <translation>Spegni e riaccendi il Quorvel e verifica che funzioni come dovrebbe.</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, and leave the Quorvel connected. </source>
        <translation>Ricollega il cavo (o l&apos;adattatore USB-seriale) e lascia il Quorvel collegato. </translation>
    </message>
    <message>
        <source>Leave the Quorvel connected and do not use it until it has been upgraded. </source>
        <translation>Lascia il Quorvel collegato e non usarlo finché non sarà stato aggiornato. </translation>
    </message>
    <message>
        <source>Check that the Quorvel is switched on, that the serial cable is plugged in at both ends, and that %1 is the port it is connected to; then upgrade again and switch the Quorvel on when asked.</source>
        <translation>Controlla che il Quorvel sia acceso, che il cavo seriale sia collegato a entrambe le estremità e che %1 sia la porta a cui è collegato; poi aggiorna di nuovo e accendi il Quorvel quando richiesto.</translation>
    </message>
    <message>
        <source>The Quorvel did not take this upgrade file&apos;s handshake: check that the file is the one for this Quorvel. </source>
        <translation>Il Quorvel non ha accettato l&apos;handshake di questo file di aggiornamento: controlla che il file sia quello giusto per questo Quorvel. </translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, then upgrade again.</source>
        <translation>Ricollega il cavo (o l&apos;adattatore USB-seriale), poi aggiorna di nuovo.</translation>
    </message>
    <message>
        <source>Upgrade again when you are ready.</source>
        <translation>Aggiorna di nuovo quando sei pronto.</translation>
    </message>
    <message>
        <source>Upgrade again when the port can be opened.</source>
        <translation>Aggiorna di nuovo quando la porta potrà essere aperta.</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>aggiornato</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>invariato</translation>
    </message>
    <message>
        <source>Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then upgrade them again now with the same file and switch them on when asked.</source>
        <translation>Scritti in parte, con il firmware incompleto: %1. Lasciali collegati; spegnili, poi aggiornali di nuovo subito con lo stesso file e accendili quando richiesto.</translation>
    </message>
    <message>
        <source>To upgrade again only the devices that failed: %1</source>
        <translation>Per aggiornare di nuovo solo i dispositivi non riusciti: %1</translation>
    </message>
    <message>
        <source>No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the serial cable is plugged in at both ends and that %3 is the port it is connected to. Nothing has been sent yet.</source>
        <translation>Nessuna risposta dal Quorvel da %1 s (ha %2 s di tempo). È acceso? Controlla che il cavo seriale sia collegato a entrambe le estremità e che %3 sia la porta a cui è collegato. Finora non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it switched on and connected. None of the firmware has been sent yet.</source>
        <translation>Il Quorvel non ha confermato l&apos;handshake da %1 s (ha %2 s di tempo). Tienilo acceso e collegato. Finora non è stata inviata nessuna parte del firmware.</translation>
    </message>
    <message>
        <source>No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel switched on and connected: the upgrade goes on by itself when it answers.</source>
        <translation>Nessuna conferma per il blocco %1 di %2 da %3 s (ha %4 s di tempo). Tieni il Quorvel acceso e collegato: l&apos;aggiornamento riprende da solo quando risponde.</translation>
    </message>
    <message>
        <source>waiting for the start byte (%1 s)</source>
        <translation>in attesa del byte di avvio (%1 s)</translation>
    </message>
    <message>
        <source>waiting for the handshake&apos;s acknowledgement (%1 s)</source>
        <translation>in attesa della conferma dell&apos;handshake (%1 s)</translation>
    </message>
    <message>
        <source>waiting for block %1 (%2 s)</source>
        <translation>in attesa del blocco %1 (%2 s)</translation>
    </message>
    <message>
        <source>Stop the upgrade?</source>
        <translation>Vuoi interrompere l&apos;aggiornamento?</translation>
    </message>
    <message>
        <source>The Quorvel&apos;s firmware is being written (block %1 of %2). If you stop now, it is left incomplete, and the Quorvel will not work until it has been upgraded again.</source>
        <translation>Il firmware del Quorvel è in fase di scrittura (blocco %1 di %2). Se interrompi ora, resterà incompleto e il Quorvel non funzionerà finché non sarà stato aggiornato di nuovo.</translation>
    </message>
    <message>
        <source>The Quorvel is waiting for its new firmware; none of it has been written yet. If you stop now, its firmware stays as it was.</source>
        <translation>Il Quorvel è in attesa del nuovo firmware; non ne è stata ancora scritta nessuna parte. Se interrompi ora, il suo firmware resta com&apos;era.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>In front of something the user should know that does not stop the upgrade; %1 is that text.</extracomment>
        <translation>Avviso: %1</translation>
    </message>
    <message>
        <source>Cannot find upgrade file</source>
        <extracomment>The headline of the box when the chosen upgrade file cannot be read.</extracomment>
        <translation>File di aggiornamento non trovato</translation>
    </message>
    <message>
        <source>Selected COM port unavailable</source>
        <extracomment>The headline when the port cannot be opened (&quot;COM port&quot; as in Setup, ComPort).</extracomment>
        <translation>La porta COM selezionata non è disponibile</translation>
    </message>
    <message>
        <source>%1: no such device (%2)</source>
        <translation>%1: dispositivo inesistente (%2)</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3), and it is another user&apos;s: removing it needs an administrator (sudo rm %2); then try again</source>
        <translation>%1: il file di lock %2 è stato lasciato da un programma non più in esecuzione (pid %3) e appartiene a un altro utente: per eliminarlo serve un amministratore (sudo rm %2); poi riprova</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3): remove it (rm %2), then try again</source>
        <translation>%1: il file di lock %2 è stato lasciato da un programma non più in esecuzione (pid %3): eliminalo (rm %2), poi riprova</translation>
    </message>
    <message>
        <source>%1: in use by %2; let it finish or end it, then try again</source>
        <translation>%1: in uso da %2; lascia che finisca o chiudilo, poi riprova</translation>
    </message>
    <message>
        <source>%1: in use: the lock file %2 holds it; remove that file if no program uses the port, then try again</source>
        <translation>%1: in uso: il file di lock %2 la tiene occupata; elimina quel file se nessun programma usa la porta, poi riprova</translation>
    </message>
    <message>
        <source>%1: in use (%2)</source>
        <translation>%1: in uso (%2)</translation>
    </message>
    <message>
        <source>%1: the line settings could not be applied (%2)</source>
        <translation>%1: non è stato possibile applicare le impostazioni della linea (%2)</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>la porta</translation>
    </message>
    <message>
        <source>(That lasts until the adapter is unplugged or the computer restarts.) Then upgrade.</source>
        <translation>(Vale finché l&apos;adattatore non viene scollegato o il computer non viene riavviato.) Poi aggiorna.</translation>
    </message>
    <message>
        <source>%1: you may not open this port. It belongs to the group %2, which you are not in. This needs an administrator, once:</source>
        <translation>%1: non puoi aprire questa porta. Appartiene al gruppo %2, di cui non fai parte. Serve un amministratore, una sola volta:</translation>
    </message>
    <message>
        <source>Then log out and in again, and upgrade.</source>
        <translation>Poi esci, accedi di nuovo e aggiorna.</translation>
    </message>
    <message>
        <source>%1: you may not open this port yet. You were added to the group %2, which it belongs to, after you logged in: log out and in again, then upgrade.</source>
        <translation>%1: non puoi ancora aprire questa porta. Sei stato aggiunto al gruppo %2, a cui appartiene, dopo aver effettuato l&apos;accesso: esci e accedi di nuovo, poi aggiorna.</translation>
    </message>
    <message>
        <source>%1: you may not open this port: only %2 may read and write it (mode %3). This needs an administrator:</source>
        <translation>%1: non puoi aprire questa porta: solo %2 può leggerla e scriverla (permessi %3). Serve un amministratore:</translation>
    </message>
    <message>
        <source>%1: you may not open this port (it needs read and write access). This needs an administrator:</source>
        <translation>%1: non puoi aprire questa porta (servono i permessi di lettura e scrittura). Serve un amministratore:</translation>
    </message>
    <message>
        <source>%1: permission denied; the device belongs to the group %2: join it (sudo adduser $USER %2), then log in again</source>
        <translation>%1: permesso negato; il dispositivo appartiene al gruppo %2: entra nel gruppo (sudo adduser $USER %2), poi accedi di nuovo</translation>
    </message>
    <message>
        <source>%1: permission denied; you joined the group %2, which the device belongs to, after this login started: log out and in again (or start a new login shell: su - $USER), then try again</source>
        <translation>%1: permesso negato; sei entrato nel gruppo %2, a cui appartiene il dispositivo, dopo l&apos;inizio di questo accesso: esci e accedi di nuovo (o avvia una nuova shell di login: su - $USER), poi riprova</translation>
    </message>
    <message>
        <source>%1: permission denied; you need read and write access to the device</source>
        <translation>%1: permesso negato; servono i permessi di lettura e scrittura sul dispositivo</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, and the group %3 may read and write the device (mode %4)</source>
        <translation>%1: permesso negato; solo il proprietario, %2, e il gruppo %3 possono leggere e scrivere il dispositivo (permessi %4)</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, may read and write the device (mode %3)</source>
        <translation>%1: permesso negato; solo il proprietario, %2, può leggere e scrivere il dispositivo (permessi %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only the group %2 may read and write the device (mode %3)</source>
        <translation>%1: permesso negato; solo il gruppo %2 può leggere e scrivere il dispositivo (permessi %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only root may read and write the device (mode %2)</source>
        <extracomment>root is the name of the system&apos;s administrator account: keep it.</extracomment>
        <translation>%1: permesso negato; solo root può leggere e scrivere il dispositivo (permessi %2)</translation>
    </message>
    <message>
        <source>%1 is also open in %2, which may take the device&apos;s replies</source>
        <translation>%1 è aperta anche in %2, che potrebbe prendersi le risposte del dispositivo</translation>
    </message>
    <message>
        <source>%1; ./%2 is in the working folder: name it ./%2 to use it</source>
        <translation>%1; ./%2 si trova nella cartella di lavoro: indicalo come ./%2 per usarlo</translation>
    </message>
    <message>
        <source>%1, you may not open it</source>
        <translation>%1, non puoi aprirla</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (firmware %2)</translation>
    </message>
    <message>
        <source>locked by a lock file whose program is no longer running</source>
        <translation>bloccata da un file di lock il cui programma non è più in esecuzione</translation>
    </message>
    <message>
        <source>No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged in), or connect the cable to the computer&apos;s serial port.</source>
        <translation>Nessuna COM corrisponde a una porta seriale. Collega l&apos;adattatore USB-seriale (compare qui appena collegato) oppure collega il cavo alla porta seriale del computer.</translation>
    </message>
    <message>
        <source>this is the terminal %1 runs in, not a serial port</source>
        <translation>questo è il terminale in cui è in esecuzione %1, non una porta seriale</translation>
    </message>
    <message>
        <source>%1 is the system console: kernel messages or a login prompt on it may disturb the upgrade</source>
        <translation>%1 è la console di sistema: i messaggi del kernel o una richiesta di login su di essa possono disturbare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>%1 is the system console and is given no COM number</source>
        <translation>%1 è la console di sistema e non riceve un numero COM</translation>
    </message>
    <message>
        <source>the upgrade history cannot be written (%1: %2)</source>
        <translation>non è possibile scrivere la cronologia degli aggiornamenti (%1: %2)</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>unità %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>postazione %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK on %1</source>
        <translation>Aggiornamento del Quorvel riuscito su %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; blocks were written: the device may hold part of an image</source>
        <translation>Aggiornamento del Quorvel non riuscito su %1: %2; sono stati scritti dei blocchi: il dispositivo potrebbe contenere parte di un&apos;immagine</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; nothing was written to the device</source>
        <translation>Aggiornamento del Quorvel non riuscito su %1: %2; sul dispositivo non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the system journal did not take the record of the upgrade (%1)</source>
        <translation>il journal di sistema non ha accettato la registrazione dell&apos;aggiornamento (%1)</translation>
    </message>
    <message>
        <source>no system journal here (%1 is not there): the upgrades are not recorded in it</source>
        <translation>nessun journal di sistema qui (%1 non esiste): gli aggiornamenti non vi vengono registrati</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o directory non esistente</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the file was cut short while it was read</source>
        <translation>il file si è accorciato durante la lettura</translation>
    </message>
    <message>
        <source>the file changed while it was read (it was written to meanwhile); try again once it has been written in full</source>
        <translation>il file è cambiato durante la lettura (nel frattempo qualcuno ci ha scritto); riprova quando sarà stato scritto per intero</translation>
    </message>
    <message numerus="yes">
        <source>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</source>
        <extracomment>%1 bytes long, but only %2 of them could be read.</extracomment>
        <translation>
            <numerusform>il file è cambiato durante la lettura (era lungo %1 byte, ma se ne sono potuti leggere %2); riprova quando sarà stato scritto per intero</numerusform>
            <numerusform>il file è cambiato durante la lettura (era lungo %1 byte, ma se ne sono potuti leggere %2); riprova quando sarà stato scritto per intero</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives more than the %1 bytes an image can hold</source>
        <extracomment>About an upgrade file read from a pipe: it gave more bytes than %1.</extracomment>
        <translation>
            <numerusform>fornisce più del %1 byte che un&apos;immagine può contenere</numerusform>
            <numerusform>fornisce più dei %1 byte che un&apos;immagine può contenere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake byte is 00</source>
        <extracomment>%1 bytes long instead of %2 (the full size); the handshake characters are the file&apos;s last two, and 00 is a byte in hex.</extracomment>
        <translation>
            <numerusform>il file di aggiornamento è di %1 byte, non %2: non ha caratteri di handshake e il byte di handshake è 00</numerusform>
            <numerusform>il file di aggiornamento è di %1 byte, non %2: non ha caratteri di handshake e il byte di handshake è 00</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2</source>
        <extracomment>%1 bytes long instead of %2 (the full size).</extracomment>
        <translation>
            <numerusform>il file di aggiornamento è di %1 byte, non %2</numerusform>
            <numerusform>il file di aggiornamento è di %1 byte, non %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex digits; the handshake byte is %5</source>
        <extracomment>%1 and %2: where the two characters stand in the file; %3 %4: the bytes found there, in hex; %5: the handshake byte that follows, in hex.</extracomment>
        <translation>i caratteri di handshake (byte %1 e %2 del file: %3 %4 in esadecimale) non sono entrambi cifre esadecimali; il byte di handshake è %5</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <extracomment>Two bytes, in hex: &quot;bytes 00 1F&quot;.</extracomment>
        <translation>byte %1</translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3</source>
        <extracomment>%1: the file&apos;s name; %2: its size; %3: the handshake byte, in hex.</extracomment>
        <translation>
            <numerusform>File di aggiornamento %1: %2 byte, byte di handshake %3</numerusform>
            <numerusform>File di aggiornamento %1: %2 byte, byte di handshake %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes; %3: the handshake byte, in hex; %n: how many ports it is sent to at once.</extracomment>
        <translation>
            <numerusform>File di aggiornamento %1: %2 byte, byte di handshake %3; %n porta</numerusform>
            <numerusform>File di aggiornamento %1: %2 byte, byte di handshake %3; %n porte</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The rows of pelagor-cli --inspect: a label, then its value; sha256 and sha256sum are names.</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>size</source>
        <translation>dimensione</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>handshake</source>
        <translation>handshake</translation>
    </message>
    <message>
        <source>none in the file, byte %1</source>
        <translation>nessuno nel file, byte %1</translation>
    </message>
    <message>
        <source>%1, byte %2</source>
        <translation>%1, byte %2</translation>
    </message>
    <message>
        <source>file sha256</source>
        <translation>sha256 del file</translation>
    </message>
    <message>
        <source>none: the file is longer than an image (%1 bytes) and is not read to its end</source>
        <translation>nessuno: il file è più lungo di un&apos;immagine (%1 byte) e non viene letto fino in fondo</translation>
    </message>
    <message>
        <source>%1 (the whole file, as sha256sum prints it)</source>
        <translation>%1 (l&apos;intero file, come lo stampa sha256sum)</translation>
    </message>
    <message>
        <source>%1 (the %2 bytes sent)</source>
        <translation>%1 (dei %2 byte inviati)</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>fissato</translation>
    </message>
    <message>
        <source>by %1: the file&apos;s SHA-256 matches</source>
        <translation>da %1: lo SHA-256 del file corrisponde</translation>
    </message>
    <message>
        <source>Upgrade file refused: it is not the image pinned</source>
        <translation>File di aggiornamento rifiutato: non è l&apos;immagine fissata</translation>
    </message>
    <message>
        <source>Upgrade file refused: the SHA-256 it is pinned to cannot be read</source>
        <translation>File di aggiornamento rifiutato: non è possibile leggere lo SHA-256 a cui è fissato</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; --sha256 expects %3</source>
        <translation>%1: lo SHA-256 del file è %2; --sha256 si aspetta %3</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; %3 expects %4</source>
        <translation>%1: lo SHA-256 del file è %2; %3 si aspetta %4</translation>
    </message>
    <message>
        <source>%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned</source>
        <translation>%1: %2 byte, più lungo di qualsiasi immagine (%3 byte), quindi non è l&apos;immagine fissata</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is too long for a list of SHA-256s</source>
        <translation>%1 è troppo lungo per un elenco di SHA-256</translation>
    </message>
    <message>
        <source>%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file&apos;s name)</source>
        <translation>%1, riga %2: non è una riga di sha256sum (64 cifre esadecimali, due spazi e il nome del file)</translation>
    </message>
    <message>
        <source>%1 gives no SHA-256 for %2</source>
        <translation>%1 non indica alcuno SHA-256 per %2</translation>
    </message>
    <message>
        <source>%1 gives %2 two different SHA-256s (lines %3 and %4)</source>
        <translation>%1 indica per %2 due SHA-256 diversi (righe %3 e %4)</translation>
    </message>
    <message>
        <source>Upgrade with this file anyway?</source>
        <translation>Vuoi aggiornare comunque con questo file?</translation>
    </message>
    <message>
        <source>only part of the entry was written</source>
        <translation>la voce è stata scritta solo in parte</translation>
    </message>
    <message>
        <source>the upgrade history cannot be read (%1: %2)</source>
        <translation>non è possibile leggere la cronologia degli aggiornamenti (%1: %2)</translation>
    </message>
    <message>
        <source>No upgrades in the history yet (%1)</source>
        <translation>Ancora nessun aggiornamento nella cronologia (%1)</translation>
    </message>
    <message>
        <source>No upgrades in the history match (%1)</source>
        <translation>Nessun aggiornamento nella cronologia corrisponde (%1)</translation>
    </message>
    <message>
        <source>image</source>
        <extracomment>The columns of pelagor-cli --history --summary, for each image: how many upgrades went well, failed, or failed with nothing written (untouched), the mean times, the first and the last upgrade.</extracomment>
        <translation>immagine</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>riusciti</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riusciti</translation>
    </message>
    <message>
        <source>mean ok</source>
        <translation>media (riusciti)</translation>
    </message>
    <message>
        <source>mean wait</source>
        <translation>media (attesa)</translation>
    </message>
    <message>
        <source>first (UTC)</source>
        <translation>primo (UTC)</translation>
    </message>
    <message>
        <source>last (UTC)</source>
        <translation>ultimo (UTC)</translation>
    </message>
    <message>
        <source>time (UTC)</source>
        <comment>column</comment>
        <extracomment>The columns of pelagor-cli --history: short words, as a table&apos;s heading.</extracomment>
        <translation>ora (UTC)</translation>
    </message>
    <message>
        <source>program</source>
        <comment>column</comment>
        <translation>programma</translation>
    </message>
    <message>
        <source>port</source>
        <comment>column</comment>
        <extracomment>The columns of the table after a run over several ports.</extracomment>
        <translation>porta</translation>
    </message>
    <message>
        <source>device</source>
        <comment>column</comment>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>file</source>
        <comment>column</comment>
        <translation>file</translation>
    </message>
    <message>
        <source>result</source>
        <comment>column</comment>
        <translation>risultato</translation>
    </message>
    <message>
        <source>cause</source>
        <comment>column</comment>
        <translation>causa</translation>
    </message>
    <message>
        <source>blocks</source>
        <comment>column</comment>
        <translation>blocchi</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>column</comment>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>Under the transfer window&apos;s bar and on the command line: the port written to, &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot;.</extracomment>
        <translation>Porta %1</translation>
    </message>
    <message numerus="yes">
        <source>Elapsed %1 s, %2 ticks</source>
        <extracomment>%1 seconds (&quot;s&quot;), %2 ticks of the 10 ms timer.</extracomment>
        <translation>
            <numerusform>Tempo trascorso %1 s, %2 tick</numerusform>
            <numerusform>Tempo trascorso %1 s, %2 tick</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 trace lines left out: the output was not read as fast as it came)</source>
        <translation>(%1 righe di trace omesse: l&apos;output non è stato letto con la stessa velocità con cui arrivava)</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <extracomment>The progress line of pelagor-cli: block %1 of %2, %1 padded to three characters.</extracomment>
        <translation>blocco %1 di %2</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <extracomment>%1 is a time (&quot;1:05.3&quot;), on the progress line.</extracomment>
        <translation>ancora circa %1</translation>
    </message>
    <message>
        <source>power on</source>
        <extracomment>What a device is at, in the command line&apos;s line for each port: waiting to be switched on, the handshake, sending blocks.</extracomment>
        <translation>accensione</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>programmazione</translation>
    </message>
    <message>
        <source>unavailable</source>
        <comment>result</comment>
        <extracomment>A port&apos;s result in the table after a run over several ports: it could not be opened; the user stopped the run.</extracomment>
        <translation>non disponibile</translation>
    </message>
    <message>
        <source>stopped</source>
        <comment>result</comment>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>firmware</source>
        <comment>column</comment>
        <translation>firmware</translation>
    </message>
    <message>
        <source>time</source>
        <comment>column</comment>
        <translation>tempo</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two ports of a list (&quot;COM1, COM2 or COM3&quot;).</extracomment>
        <translation> o </translation>
    </message>
    <message>
        <source>%1; nothing was written to %2</source>
        <extracomment>%1: the run&apos;s result; %2: the ports or units not written to.</extracomment>
        <translation>%1; non è stato scritto nulla su %2</translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade OK on all %n devices</source>
        <translation>
            <numerusform>Aggiornamento del Quorvel riuscito su %n dispositivo</numerusform>
            <numerusform>Aggiornamento del Quorvel riuscito su tutti i %n dispositivi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade failed on %1 of %n devices: %2</source>
        <extracomment>%1 of all %n devices failed; %2: the ports they are on, a list.</extracomment>
        <translation>
            <numerusform>Aggiornamento del Quorvel non riuscito su %1 di %n dispositivo: %2</numerusform>
            <numerusform>Aggiornamento del Quorvel non riuscito su %1 di %n dispositivi: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unit %2</source>
        <translation>%1: unità %2</translation>
    </message>
    <message>
        <source>The port has gone while waiting for a unit, and takes no more: %1</source>
        <translation>La porta è scomparsa durante l&apos;attesa di un&apos;unità e non ne accetta altre: %1</translation>
    </message>
    <message>
        <source>the port has gone while waiting for a unit</source>
        <translation>la porta è scomparsa durante l&apos;attesa di un&apos;unità</translation>
    </message>
    <message>
        <source>No unit was upgraded</source>
        <translation>Nessuna unità è stata aggiornata</translation>
    </message>
    <message>
        <source>%1 unit %2</source>
        <translation>%1 unità %2</translation>
    </message>
    <message>
        <source>%1: port unavailable</source>
        <translation>%1: porta non disponibile</translation>
    </message>
    <message>
        <source>%1: port gone</source>
        <translation>%1: porta scomparsa</translation>
    </message>
    <message>
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %4, unit after unit until Ctrl+C</source>
        <translation>File di aggiornamento %1: %2 byte, byte di handshake %3; %4, un&apos;unità dopo l&apos;altra fino a Ctrl+C</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s), each</source>
        <extracomment>How many ports wait for units, each on its own: &quot;1 port&quot;, &quot;4 ports, each&quot;.</extracomment>
        <translation>
            <numerusform>%n porta</numerusform>
            <numerusform>%n porte, ciascuna</numerusform>
        </translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The columns of the table of a run unit after unit: how many units each port upgraded, how many failed and how many were left untouched (words that count units, apart from the summary&apos;s that count upgrades).</extracomment>
        <translation>porta</translation>
    </message>
    <message>
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unità</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ultima</translation>
    </message>
    <message>
        <source>unit %1: %2</source>
        <translation>unità %1: %2</translation>
    </message>
    <message>
        <source>0 done</source>
        <translation>0 completate</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, last %3</source>
        <translation>%1 completate, %2 non riuscite, ultimo esito: %3</translation>
    </message>
    <message>
        <source>unit %1 %2</source>
        <translation>unità %1: %2</translation>
    </message>
    <message>
        <source>port gone</source>
        <translation>porta scomparsa</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>built-in serial port, %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>porta seriale integrata, %1</translation>
    </message>
    <message>
        <source>USB serial adapter %1:%2</source>
        <extracomment>An adapter that names no product: its vendor and product ids, in hex.</extracomment>
        <translation>adattatore USB-seriale %1:%2</translation>
    </message>
    <message>
        <source>%1, the system console</source>
        <extracomment>%1 describes a port: &quot;built-in serial port, ttyS0&quot;.</extracomment>
        <translation>%1, la console di sistema</translation>
    </message>
    <message>
        <source>by the socket it is plugged into, as another adapter has its serial number</source>
        <extracomment>How a port is known from one plugging to the next, after &quot;known&quot;: &quot;known by its serial number&quot;.</extracomment>
        <translation>in base alla presa in cui è inserito, perché un altro adattatore ha lo stesso numero di serie</translation>
    </message>
    <message>
        <source>by its serial number</source>
        <translation>in base al suo numero di serie</translation>
    </message>
    <message>
        <source>by the socket it is plugged into</source>
        <translation>in base alla presa in cui è inserito</translation>
    </message>
    <message>
        <source>by its node</source>
        <translation>in base al suo file di dispositivo</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>A program that has the port open: its name, and its process id.</extracomment>
        <translation>%1 (pid %2)</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>programma sconosciuto</translation>
    </message>
    <message>
        <source>%1, set by %2</source>
        <extracomment>Where a COM leads: %1 is a device path, %2 the variable that names it (PELAGOR_COM1); &quot;not there&quot;: nothing is at that path now.</extracomment>
        <translation>%1, indicato da %2</translation>
    </message>
    <message>
        <source>%1, set by %2, not there</source>
        <translation>%1, indicato da %2, non presente</translation>
    </message>
    <message>
        <source>%1, set in the settings</source>
        <extracomment>Where a COM leads: %1 is a device path named in the settings.</extracomment>
        <translation>%1, indicato nelle impostazioni</translation>
    </message>
    <message>
        <source>%1, set in the settings, not there</source>
        <translation>%1, indicato nelle impostazioni, non presente</translation>
    </message>
    <message>
        <source>not known: %1</source>
        <extracomment>Where a COM leads cannot be known; %1 says why.</extracomment>
        <translation>sconosciuto: %1</translation>
    </message>
    <message>
        <source>nothing plugged in</source>
        <extracomment>Beside a COM: no port is there for it.</extracomment>
        <translation>niente collegato</translation>
    </message>
    <message>
        <source>set by %1</source>
        <extracomment>Where a COM comes from: a variable, PELAGOR_COM1.</extracomment>
        <translation>indicato da %1</translation>
    </message>
    <message>
        <source>set in the settings, %1</source>
        <extracomment>%1 names the setting: Ports/COM1.</extracomment>
        <translation>indicato nelle impostazioni, %1</translation>
    </message>
    <message>
        <source>given to the adapter %1, known %2: %3</source>
        <extracomment>%1: the adapter (&quot;FT232R USB UART, FTDI&quot;); %2: how it is known (&quot;by its serial number&quot;); %3: what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>assegnata all&apos;adattatore %1, riconosciuto %2: %3</translation>
    </message>
    <message>
        <source>given to the built-in serial port %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>assegnata alla porta seriale integrata %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1</source>
        <extracomment>The number is kept for a port that is not plugged in; %1 is what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>niente collegato; riservata a %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1 (%2)</source>
        <extracomment>%1: the port (&quot;USB Serial&quot;); %2: what it is known by.</extracomment>
        <translation>niente collegato; riservata a %1 (%2)</translation>
    </message>
    <message>
        <source>is not one of COM1 to COM4</source>
        <extracomment>After a port&apos;s name, as the user gave it: &quot;COM7 is not one of COM1 to COM4&quot;. COM1 to COM4 are names: keep them.</extracomment>
        <translation>non è compresa tra COM1 e COM4</translation>
    </message>
    <message>
        <source>cannot be looked up: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 cannot be looked up: ...&quot;; %1 says why.</extracomment>
        <translation>non può essere determinata: %1</translation>
    </message>
    <message>
        <source>leads to no port now; the COM numbers that do: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 leads to no port now; ...&quot;; %1 lists the COMs that lead somewhere.</extracomment>
        <translation>ora non corrisponde a nessuna porta; i numeri COM che corrispondono a una porta: %1</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that do: %2</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: the COMs that lead somewhere.</extracomment>
        <translation>ora non corrisponde a nessuna porta (è riservata a %1, e questa porta non è collegata); i numeri COM che corrispondono a una porta: %2</translation>
    </message>
    <message>
        <source>leads to no port now; no COM number does: plug in a serial adapter, or name a port with %1 or the setting %2</source>
        <extracomment>After a COM&apos;s name; %1: a variable (PELAGOR_COM2); %2: a setting (Ports/COM2): names, keep them.</extracomment>
        <translation>ora non corrisponde a nessuna porta, né vi corrisponde alcun altro numero COM: collega un adattatore seriale, oppure indica una porta con %1 o con l&apos;impostazione %2</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); no COM number does: plug in a serial adapter, or name a port with %2 or the setting %3</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: a variable; %3: a setting.</extracomment>
        <translation>ora non corrisponde a nessuna porta (è riservata a %1, e questa porta non è collegata), né vi corrisponde alcun altro numero COM: collega un adattatore seriale, oppure indica una porta con %2 o con l&apos;impostazione %3</translation>
    </message>
    <message>
        <source>%1, not plugged in</source>
        <extracomment>Beside a COM: the port its number is kept for (%1, &quot;USB Serial&quot;), not plugged in; or reached now through another COM, %2.</extracomment>
        <translation>%1, non collegata</translation>
    </message>
    <message>
        <source>%1, which %2 leads to now</source>
        <translation>%1, a cui ora corrisponde %2</translation>
    </message>
    <message>
        <source>kept for %1 (%2), which %3 leads to now</source>
        <extracomment>%1: the port; %2: what it is known by; %3: the other COM.</extracomment>
        <translation>riservata a %1 (%2), a cui ora corrisponde %3</translation>
    </message>
    <message>
        <source>leads to no port now: the port it is kept for, %1, is reached as %2 now</source>
        <extracomment>After a COM&apos;s name; %1: the port; %2: the COM that leads to it now.</extracomment>
        <translation>ora non corrisponde a nessuna porta: la porta a cui è riservata, %1, ora si raggiunge come %2</translation>
    </message>
    <message>
        <source>%1, interface %2</source>
        <extracomment>One port of an adapter with several: &quot;Dual RS232-HS, FTDI, interface 1&quot;.</extracomment>
        <translation>%1, interfaccia %2</translation>
    </message>
    <message>
        <source>Waiting for a COM number (unplug a port, then Forget Unplugged): %1</source>
        <extracomment>In the Setup dialog; Forget Unplugged is its button&apos;s name: write it as that button is translated. %1 lists the waiting ports.</extracomment>
        <translation>In attesa di un numero COM (scollega una porta, poi Dimentica porte scollegate): %1</translation>
    </message>
    <message>
        <source>%1 is free again; it was kept for %2</source>
        <extracomment>What forgetting a COM number came to; %1 is the COM, %2 the port it was kept for.</extracomment>
        <translation>%1 è di nuovo libera; era riservata a %2</translation>
    </message>
    <message>
        <source>%1 is kept for no port</source>
        <translation>%1 non è riservata a nessuna porta</translation>
    </message>
    <message>
        <source>%1 stays: its port (%2) is plugged in; unplug it to forget its number</source>
        <extracomment>%1: the COM; %2: its port, which is plugged in.</extracomment>
        <translation>%1 resta: la sua porta (%2) è collegata; scollegala per dimenticarne il numero</translation>
    </message>
    <message>
        <source>no COM number is kept for a port that is not plugged in</source>
        <translation>nessun numero COM è riservato a una porta non collegata</translation>
    </message>
    <message>
        <source>leads to no port now, not to what Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <extracomment>After the COM&apos;s label; Setup, ComPort names the menus: write them as translated. %1 is what the dialog showed beside that COM.</extracomment>
        <translation>ora non corrisponde a nessuna porta, quindi nemmeno a ciò che Impostazioni, Porta COM mostrava quando l&apos;hai scelta (%1); non è stato inviato nulla: scegli di nuovo la porta</translation>
    </message>
    <message>
        <source>is another port now than Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <translation>ora è un&apos;altra porta rispetto a ciò che Impostazioni, Porta COM mostrava quando l&apos;hai scelta (%1); non è stato inviato nulla: scegli di nuovo la porta</translation>
    </message>
    <message>
        <source>the COM numbers cannot be kept (%1); they hold for this run only</source>
        <extracomment>%1 says what went wrong with the file that keeps them.</extracomment>
        <translation>i numeri COM non possono essere conservati (%1); valgono solo per questa esecuzione</translation>
    </message>
    <message>
        <source>the serial number %1 is shared by more than one adapter (%2): each is known by the USB socket it is plugged into, and keeps its COM number only in that socket</source>
        <extracomment>%1: a USB serial number; %2: the adapters.</extracomment>
        <translation>il numero di serie %1 è condiviso da più di un adattatore (%2): ciascuno è riconosciuto dalla presa USB in cui è inserito e mantiene il suo numero COM solo in quella presa</translation>
    </message>
    <message>
        <source>another program has held it for over two seconds</source>
        <extracomment>Why the COM numbers could not be had: their file, &quot;it&quot;.</extracomment>
        <translation>un altro programma lo tiene occupato da più di due secondi</translation>
    </message>
    <message>
        <source>the program was stopped while another program had its turn</source>
        <translation>il programma è stato fermato mentre un altro programma aveva il suo turno</translation>
    </message>
    <message>
        <source>larger than %1 KiB, which no file of COM numbers is: it is not read, and left as it is</source>
        <translation>più grande di %1 KiB, troppo per un file di numeri COM: non viene letto e resta com&apos;è</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2): the COM numbers are kept without taking turns with other programs, which may each give a port a number of its own at once</source>
        <translation>impossibile applicare il lock a %1 (%2): i numeri COM vengono conservati senza dare il turno agli altri programmi, che potrebbero assegnare ciascuno un proprio numero alla stessa porta nello stesso momento</translation>
    </message>
    <message>
        <source>the settings cannot be read (%1: %2)</source>
        <translation>non è possibile leggere le impostazioni (%1: %2)</translation>
    </message>
    <message>
        <source>Serial ports:</source>
        <extracomment>The headings of pelagor-cli --list-ports.</extracomment>
        <translation>Porte seriali:</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>nessuna trovata</translation>
    </message>
    <message>
        <source>COM ports:</source>
        <translation>Porte COM:</translation>
    </message>
    <message>
        <source>USB id</source>
        <extracomment>Field names in pelagor-cli --list-ports (&quot;by-id&quot; and &quot;by-path&quot; are udev&apos;s folder names and stay as they are).</extracomment>
        <translation>ID USB</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>produttore</translation>
    </message>
    <message>
        <source>product</source>
        <translation>prodotto</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>numero di serie</translation>
    </message>
    <message>
        <source>none yet: udev has not finished setting it up</source>
        <translation>ancora nessuno: udev non ha finito di configurarla</translation>
    </message>
    <message>
        <source>%1 by number, but %2 leads elsewhere</source>
        <translation>%1 per numero, ma %2 rimanda a un&apos;altra porta</translation>
    </message>
    <message>
        <source>none: COM1 to COM4 are held; forget one whose port is not plugged in (pelagor-cli --forget COMn or --forget unplugged)</source>
        <translation>nessuno: i numeri da COM1 a COM4 sono occupati; dimentica quello di una porta non collegata (pelagor-cli --forget COMn o --forget unplugged)</translation>
    </message>
    <message>
        <source>%1, numbered %2, for this run only</source>
        <extracomment>The COM of a port in --list-ports; %1: the COM; %2: how the port is known (&quot;by its serial number&quot;).</extracomment>
        <translation>%1, assegnata %2, solo per questa esecuzione</translation>
    </message>
    <message>
        <source>%1, numbered %2</source>
        <translation>%1, assegnata %2</translation>
    </message>
    <message>
        <source>%1, %2, for this run only</source>
        <translation>%1, %2, solo per questa esecuzione</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, missing</source>
        <extracomment>Where a COM leads, in --list-ports: %1 the COM, %2 a path, %3 why (&quot;given to the adapter ...&quot;); %4 the node the path is.</extracomment>
        <translation>%1 -&gt; %2 (%3), solo per questa esecuzione, mancante</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), missing</source>
        <translation>%1 -&gt; %2 (%3), mancante</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, which is %4</source>
        <translation>%1 -&gt; %2 (%3), solo per questa esecuzione, cioè %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), which is %4</source>
        <translation>%1 -&gt; %2 (%3), cioè %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only</source>
        <translation>%1 -&gt; %2 (%3), solo per questa esecuzione</translation>
    </message>
    <message>
        <source>USB serial adapters without a serial port:</source>
        <translation>Adattatori USB-seriale senza porta seriale:</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>adattatore USB-seriale</translation>
    </message>
    <message>
        <source>%1 (%2) at USB %3</source>
        <extracomment>An adapter without a port: %1 its chip (&quot;CH340&quot;); %2 its ids and what it says of itself; %3 where it is on the USB (&quot;1-1&quot;).</extracomment>
        <translation>%1 (%2) su USB %3</translation>
    </message>
    <message>
        <source>a program has taken it over (through usbfs)</source>
        <extracomment>Why an adapter has no serial port; usbfs is a name, keep it.</extracomment>
        <translation>un programma lo ha preso in carico (tramite usbfs)</translation>
    </message>
    <message>
        <source>no driver is bound to it: this system may have no driver for it, or the driver&apos;s module is not loaded</source>
        <translation>non ha nessun driver associato: questo sistema potrebbe non avere un driver adatto, oppure il modulo del driver non è caricato</translation>
    </message>
    <message>
        <source>no driver is bound to it</source>
        <translation>non ha nessun driver associato</translation>
    </message>
    <message>
        <source>its driver, %1, made no serial port</source>
        <translation>il suo driver, %1, non ha creato una porta seriale</translation>
    </message>
    <message>
        <source>%1; the udev rules file %2 names its ids and may hand it to another program (%3): if you do not need that program, remove the package that owns that file, then plug the adapter in again</source>
        <extracomment>%1: why the adapter has no port; %2: a udev rules file; %3: what it starts.</extracomment>
        <translation>%1; il file di regole udev %2 ne indica gli ID e potrebbe affidarlo a un altro programma (%3): se quel programma non ti serve, rimuovi il pacchetto a cui appartiene quel file, poi ricollega l&apos;adattatore</translation>
    </message>
    <message>
        <source>%1 sets %2</source>
        <extracomment>%1 is a udev rules file; %2 the keys it sets.</extracomment>
        <translation>%1 imposta %2</translation>
    </message>
    <message>
        <source>%1 sets nothing for it</source>
        <translation>%1 non imposta nulla per l&apos;adattatore</translation>
    </message>
    <message>
        <source>%1 only sets who may use it (%2)</source>
        <translation>%1 imposta solo chi può usarlo (%2)</translation>
    </message>
    <message>
        <source>%1; udev rules files name its ids, none known to hand it to another program: %2</source>
        <extracomment>%1: why the adapter has no port; %2: what each rules file sets.</extracomment>
        <translation>%1; alcuni file di regole udev ne indicano gli ID, ma nessuno di essi lo affida notoriamente a un altro programma: %2</translation>
    </message>
    <message>
        <source>no port given</source>
        <translation>nessuna porta indicata</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>già aperta in questo programma</translation>
    </message>
    <message>
        <source>Unsupported line settings &quot;%1&quot;</source>
        <translation>Impostazioni della linea &quot;%1&quot; non supportate</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inesistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Device or resource busy (in use by another program)</source>
        <translation>Dispositivo o risorsa occupata (in uso da un altro programma)</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported</source>
        <translation>1,5 bit di stop non supportati</translation>
    </message>
    <message>
        <source>low latency not offered (%1)</source>
        <translation>bassa latenza non offerta (%1)</translation>
    </message>
    <message>
        <source>low latency already on</source>
        <translation>bassa latenza già attiva</translation>
    </message>
    <message>
        <source>low latency refused (%1)</source>
        <translation>bassa latenza rifiutata (%1)</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>bassa latenza attiva</translation>
    </message>
    <message>
        <source>%1 is named twice; give each port once</source>
        <translation>%1 è indicata due volte; indica ogni porta una sola volta</translation>
    </message>
    <message>
        <source>%1 and %2 are the same device (%3); give each port once</source>
        <translation>%1 e %2 sono lo stesso dispositivo (%3); indica ogni porta una sola volta</translation>
    </message>
    <message>
        <source>ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager keeps it off)</source>
        <translation>ModemManager esamina le nuove porte seriali in cerca di modem: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager lo tiene disattivato)</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty (if no braille display is used here)</source>
        <translation>brltty scambia gli adattatori USB-seriale per display braille: sudo apt-get remove brltty (se qui non si usa un display braille)</translation>
    </message>
    <message>
        <source>Upgrading a Quorvel&apos;s firmware</source>
        <translation>Aggiornamento del firmware di un Quorvel</translation>
    </message>
    <message>
        <source>no system bus (%1): the machine may sleep during the upgrade</source>
        <translation>nessun bus di sistema (%1): il computer potrebbe andare in sospensione durante l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>the system bus passes no file descriptors: the machine may sleep during the upgrade</source>
        <translation>il bus di sistema non trasmette descrittori di file: il computer potrebbe andare in sospensione durante l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>logind does not hold off sleep (%1): the machine may sleep during the upgrade</source>
        <translation>logind non impedisce la sospensione (%1): il computer potrebbe andare in sospensione durante l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>logind gave no lock: the machine may sleep during the upgrade</source>
        <translation>logind non ha fornito il lock: il computer potrebbe andare in sospensione durante l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>logind holds off sleep until the upgrade ends</source>
        <translation>logind impedisce la sospensione finché l&apos;aggiornamento non termina</translation>
    </message>
    <message>
        <source>the system bus (%1) does not answer: the machine may sleep during the upgrade</source>
        <translation>il bus di sistema (%1) non risponde: il computer potrebbe andare in sospensione durante l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>the system bus (%1) is not on a local socket: the machine may sleep during the upgrade</source>
        <translation>il bus di sistema (%1) non è su un socket locale: il computer potrebbe andare in sospensione durante l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>it closed the connection at once</source>
        <translation>ha chiuso subito la connessione</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard</source>
        <translation>Assistente di aggiornamento Quorvel</translation>
    </message>
    <message>
        <source>Frees the COM numbers kept for ports that are not plugged in</source>
        <extracomment>What a screen reader says of the Forget Unplugged button.</extracomment>
        <translation>Libera i numeri COM riservati a porte non collegate</translation>
    </message>
    <message>
        <source>looking…</source>
        <translation>ricerca…</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard V1.0</source>
        <translation>Assistente di aggiornamento Quorvel V1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire il file “%1”: %2.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Stampa non riuscita: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Impossibile avviare la stampante.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Impossibile stampare la pagina.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Non c&apos;è una stampante predefinita.</translation>
    </message>
    <message>
        <source>no temporary folder for the PDF (%1)</source>
        <translation>nessuna cartella temporanea per il PDF (%1)</translation>
    </message>
    <message>
        <source>the PDF could not be made in full in %1</source>
        <translation>non è stato possibile creare il PDF per intero in %1</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>Si può aprire un solo file.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <extracomment>After an error in what the program was given, on a line of its own.</extracomment>
        <translation>Prova --help.</translation>
    </message>
    <message>
        <source>Follow these steps to upgrade your Quorvel’s firmware.  You can only upgrade one Quorvel at a time.</source>
        <extracomment>The instructions page, line by line: the heading, drawn in blue. Quorvel is the device&apos;s name; Quorvel Remote Software is a program&apos;s name.</extracomment>
        <translation>Segui questi passaggi per aggiornare il firmware del tuo Quorvel.  Puoi aggiornare un solo Quorvel alla volta.</translation>
    </message>
    <message>
        <source>1.   Go to %1 and choose Quorvel-Firmware Upgrades.</source>
        <extracomment>A step of the page: keep the number, its full stop and the three spaces after it. %1 is the address of the maker&apos;s download page; &quot;Quorvel-Firmware Upgrades&quot; is the name of a page there.</extracomment>
        <translation>1.   Vai su %1 e scegli Quorvel-Firmware Upgrades.</translation>
    </message>
    <message>
        <source>      Follow the instructions and download the latest Quorvel firmware. Note where you save the file.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front.</extracomment>
        <translation>      Segui le istruzioni e scarica il firmware Quorvel più recente. Annota dove salvi il file.</translation>
    </message>
    <message>
        <source>2.   Save your Quorvel programs to your PC.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>2.   Salva i tuoi programmi Quorvel sul PC.</translation>
    </message>
    <message>
        <source>      You can do this using the Upload function in Quorvel Remote Software.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front. Upload is a function of Quorvel Remote Software, as that program names it.</extracomment>
        <translation>      Puoi farlo con la funzione Upload di Quorvel Remote Software.</translation>
    </message>
    <message>
        <source>3.   Power off and disconnect all audio cables from the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>3.   Spegni il Quorvel e scollega tutti i suoi cavi audio.</translation>
    </message>
    <message>
        <source>4.   Connect an RS232 serial cable from the Quorvel to your computer’s serial port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>4.   Collega il Quorvel alla porta seriale del computer con un cavo seriale RS232.</translation>
    </message>
    <message>
        <source>5.   Choose &lt;Setup-ComPort&gt; from the menus above, and select your com port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;Setup-ComPort&gt; names the menu Setup and its item ComPort: write them as the menus are translated, between &lt; and &gt;.</extracomment>
        <translation>5.   Scegli &lt;Impostazioni-Porta COM&gt; dai menu in alto e seleziona la tua porta COM.</translation>
    </message>
    <message>
        <source>6.   Choose &lt;File-Upgrade&gt; from the menus above, and power on the Quorvel when prompted.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;File-Upgrade&gt; names the menu File and its item Upgrade, as translated.</extracomment>
        <translation>6.   Scegli &lt;File-Aggiorna&gt; dai menu in alto e accendi il Quorvel quando richiesto.</translation>
    </message>
    <message>
        <source>7.   The transfer progress window will open showing the progress of the upgrade.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>7.   Si aprirà la finestra di trasferimento, che mostra l&apos;avanzamento dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>8.   When transfer is over click OK to complete the process.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. OK is the result box&apos;s button, as Qt names it in the language.</extracomment>
        <translation>8.   Al termine del trasferimento, fai clic su OK per completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>9.   Cycle the power off then on and check for normal operation of the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>9.   Spegni e riaccendi il Quorvel e verifica che funzioni normalmente.</translation>
    </message>
    <message>
        <source>      You are ready to go!</source>
        <extracomment>The page&apos;s last line: keep the six spaces in front.</extracomment>
        <translation>      Tutto pronto!</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>result</comment>
        <translation>intatto</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>units</comment>
        <translation>non riuscite</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>units</comment>
        <translation>intatte</translation>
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
            <numerusform>%1 su %n unità</numerusform>
            <numerusform>%1 su tutte le %n unità</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 of %n units: %3</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade failed&quot;); %2 of all %n units failed; %3: which, a list.</extracomment>
        <translation>
            <numerusform>%1 su %2 di %n unità: %3</numerusform>
            <numerusform>%1 su %2 di %n unità: %3</numerusform>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;ComPort</source>
        <extracomment>The item that chooses the serial port (COM1 to COM4).</extracomment>
        <translation>&amp;Porta COM</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Upgrade Wizard...</source>
        <extracomment>Quorvel Upgrade Wizard is the program&apos;s name, as its window title is translated.</extracomment>
        <translation>&amp;Informazioni sull&apos;Assistente di aggiornamento Quorvel...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The button that goes on with an upgrade file that warned.</extracomment>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Prints the instructions page on the default printer, without a dialog, and ends.</source>
        <translation>Stampa la pagina delle istruzioni sulla stampante predefinita, senza finestre di dialogo, ed esce.</translation>
    </message>
    <message>
        <source>Writes the instructions page to a PDF file and ends.</source>
        <extracomment>&quot;file&quot; is what --print-to-pdf takes, in pelagor --help: &quot;--print-to-pdf &lt;file&gt;&quot;.</extracomment>
        <translation>Scrive la pagina delle istruzioni in un file PDF ed esce.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The wizard&apos;s one argument, in pelagor --help: its name, what it is, and how the usage line shows it.</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>Starts with File, Upgrade, the upgrade file chosen in its folder.</source>
        <extracomment>&quot;image&quot; is what --upgrade takes, in pelagor --help. File, Upgrade names the menu and its item, as translated.</extracomment>
        <translation>Avvia con File, Aggiorna, con il file di aggiornamento scelto nella sua cartella.</translation>
    </message>
    <message>
        <source>image</source>
        <translation>immagine</translation>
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
        <translation>Aggiorna il firmware di un dispositivo Quorvel tramite una porta seriale.
Impostazioni, Porta COM offre da COM1 a COM4. Ogni porta seriale presente riceve
un proprio numero COM la prima volta che viene vista, il più basso libero (prima
le porte integrate, poi gli adattatori USB per presa), e lo mantiene, collegata
o no, finché non lo dimentichi (Dimentica porte scollegate, o pelagor-cli
--forget); un adattatore è riconosciuto dal numero di serie o, se non ne ha,
dalla presa.
PELAGOR_COM1..PELAGOR_COM4, o l&apos;impostazione Ports/COM1..COM4, indicano invece
un file di dispositivo per una COM. pelagor-cli --list-ports mostra a cosa
corrisponde ciascuna.</translation>
    </message>
    <message>
        <source>A file to open as the document (read only).</source>
        <translation>Un file da aprire come documento (sola lettura).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>About Quorvel Upgrader</source>
        <extracomment>The About box&apos;s title; Quorvel Upgrader is the program&apos;s short name.</extracomment>
        <translation>Informazioni sul programma di aggiornamento Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a dialog and takes its choice.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program Data Files (*.img)</source>
        <extracomment>The file dialog&apos;s one filter: its name, then the pattern, which must stay &quot;(*.img)&quot; as it is.</extracomment>
        <translation>File di dati del programma (*.img)</translation>
    </message>
    <message>
        <source>Quorvel Upgrader Update</source>
        <extracomment>The transfer window&apos;s title.</extracomment>
        <translation>Aggiornamento del Quorvel</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The box around the transfer window&apos;s progress bar.</extracomment>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <extracomment>The title of the dialog that Setup, ComPort opens.</extracomment>
        <translation>Impostazione porta COM</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <extracomment>The box around COM1 to COM4 (names, which stay as they are).</extracomment>
        <translation>Porte COM</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a dialog and leaves everything as it was.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Forget Unplugged</source>
        <extracomment>The button that frees the COM numbers kept for ports that are not plugged in; other texts name it (&quot;then Forget Unplugged&quot;).</extracomment>
        <translation>&amp;Dimentica porte scollegate</translation>
    </message>
</context>
</TS>
