<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Cli</name>
    <message>
        <source>--port wants COM1..COM4 or a device path</source>
        <extracomment>An error in what pelagor-cli was given; options and COM1..COM4 stay as they are.</extracomment>
        <translation>--port espera COM1..COM4 ou o caminho de um dispositivo</translation>
    </message>
    <message>
        <source>%1: the ports are COM1 to COM4; give a device path for any other</source>
        <extracomment>%1 is the COM given (COM7).</extracomment>
        <translation>%1: as portas são COM1 a COM4; para qualquer outra, informe o caminho do dispositivo</translation>
    </message>
    <message>
        <source>--forget wants COM1..COM4 or unplugged</source>
        <translation>--forget espera COM1..COM4 ou unplugged</translation>
    </message>
    <message>
        <source>usage: pelagor-cli [options] FILE.img
       pelagor-cli --inspect FILE.img
       pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</source>
        <extracomment>pelagor-cli --help, its first lines: keep the command lines as they are, except the words in capitals (FILE, PORT, N, TIME) if wanted.</extracomment>
        <translation>Uso: pelagor-cli [opções] ARQUIVO.img
     pelagor-cli --inspect ARQUIVO.img
     pelagor-cli --history [N] [--since DATA] [--until DATA] [--ok|--failed] [--csv|--summary]
</translation>
    </message>
    <message>
        <source>Upgrades Quorvel devices from FILE.img over serial ports, one device on each port, all at once.
</source>
        <translation>Atualiza dispositivos Quorvel com ARQUIVO.img por portas seriais, um dispositivo em cada porta,
todos de uma vez.
</translation>
    </message>
    <message>
        <source>  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device path (default COM1);
                    give it again for each further device
</source>
        <translation>  -p, --port PORTA  COM1..COM4 (como o assistente as mostra) ou o caminho de um dispositivo
                    (padrão COM1); repita para cada dispositivo a mais
</translation>
    </message>
    <message>
        <source>  --list-ports      list the serial ports (node, by-id and by-path names, USB ids, maker,
                    product, serial number, COM number) and where COM1..COM4 lead and
                    why, then exit; with --json as one JSON array
</source>
        <translation>  --list-ports      lista as portas seriais (arquivo de dispositivo, nomes by-id e by-path, IDs
                    USB, fabricante, produto, número de série, número COM) e para onde apontam
                    COM1..COM4 e por quê, depois sai; com --json como um único array JSON
</translation>
    </message>
    <message>
        <source>  --forget COMn     free the COM number of a port that is not plugged in, then say where
                    COM1..COM4 lead; --forget unplugged frees every such number
</source>
        <translation>  --forget COMn     libera o número COM de uma porta que não está conectada, depois mostra para
                    onde apontam COM1..COM4; --forget unplugged libera todos esses números
</translation>
    </message>
    <message>
        <source>  --trace           every frame sent and every byte received, in hex, on stderr
</source>
        <translation>  --trace           cada quadro enviado e cada byte recebido, em hexadecimal, no stderr
</translation>
    </message>
    <message>
        <source>  -q, --quiet       print only the final line (with several ports, the summary too)
</source>
        <translation>  -q, --quiet       mostra só a linha final (com várias portas, também o resumo)
</translation>
    </message>
    <message>
        <source>  --json            JSON Lines on stdout instead of the text: start, status, progress,
                    warning, interrupted, result and summary events
</source>
        <translation>  --json            JSON Lines no stdout em vez do texto: eventos start, status, progress,
                    warning, interrupted, result e summary
</translation>
    </message>
    <message>
        <source>  --unit LABEL      the unit on the port given just before (with no -p, on COM1): its label
                    or serial number, for the record
</source>
        <translation>  --unit RÓTULO     a unidade na porta informada logo antes (sem -p, em COM1): o seu rótulo
                    ou número de série, para o registro
</translation>
    </message>
    <message>
        <source>  --station NAME    the bench&apos;s name for the record (default: the setting Bench/Station)
</source>
        <translation>  --station NOME    o nome da bancada, para o registro (padrão: a configuração Bench/Station)
</translation>
    </message>
    <message>
        <source>  --operator NAME   who runs the bench, for the record
</source>
        <translation>  --operator NOME   quem opera a bancada, para o registro
</translation>
    </message>
    <message>
        <source>  --no-history      do not add this upgrade to the upgrade history
</source>
        <translation>  --no-history      não adiciona esta atualização ao histórico de atualizações
</translation>
    </message>
    <message>
        <source>  --no-journal      do not send this upgrade&apos;s record to the system journal
</source>
        <translation>  --no-journal      não envia o registro desta atualização ao journal do sistema
</translation>
    </message>
    <message>
        <source>  --history [N]     print the last N entries of the upgrade history (default 20), then exit;
                    with --since or --until, or --summary, every entry unless N is given
</source>
        <translation>  --history [N]     mostra as últimas N entradas do histórico de atualizações (padrão 20),
                    depois sai; com --since ou --until, ou com --summary, todas as entradas,
                    a menos que N seja informado
</translation>
    </message>
    <message>
        <source>  --since TIME      --history from TIME on (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</source>
        <translation>  --since DATA      --history a partir de DATA (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</translation>
    </message>
    <message>
        <source>  --until TIME      --history up to TIME
</source>
        <translation>  --until DATA      --history até DATA
</translation>
    </message>
    <message>
        <source>  --ok              --history of the upgrades that went well
</source>
        <translation>  --ok              --history das atualizações que deram certo
</translation>
    </message>
    <message>
        <source>  --failed          --history of those that failed, blocks written or untouched
</source>
        <translation>  --failed          --history das que falharam, com blocos gravados ou intactas
</translation>
    </message>
    <message>
        <source>  --csv             --history as CSV, for a spreadsheet
</source>
        <translation>  --csv             --history em CSV, para uma planilha
</translation>
    </message>
    <message>
        <source>  --summary         --history as a summary per image: OK, failed after blocks were written,
                    failed with nothing written (untouched), and the times
</source>
        <translation>  --summary         --history como resumo por imagem: com sucesso, com falha após gravar blocos,
                    com falha sem nada gravado (intactas) e os tempos
</translation>
    </message>
    <message>
        <source>  --inspect         print what FILE.img would send (size, handshake byte, SHA-256s) and
                    warn where it does not look like an upgrade file; sends nothing
</source>
        <translation>  --inspect         mostra o que ARQUIVO.img enviaria (tamanho, byte de handshake, SHA-256) e
                    avisa se ele não parece um arquivo de atualização; não envia nada
</translation>
    </message>
    <message>
        <source>  --sha256 HEX      refuse FILE.img unless its SHA-256, of the whole file as sha256sum
                    prints it, is HEX; FILE.img.sha256 beside it, when there is one, is
                    checked the same way; a refused file opens no port (exit status 3)
</source>
        <translation>  --sha256 HEX      recusa ARQUIVO.img a menos que o SHA-256 dele, do arquivo inteiro como o
                    sha256sum o mostra, seja HEX; um ARQUIVO.img.sha256 ao lado, se houver, é
                    verificado da mesma forma; um arquivo recusado não abre nenhuma porta
                    (status de saída 3)
</translation>
    </message>
    <message>
        <source>  --repeat          unit after unit: once a unit&apos;s upgrade has ended, each port waits for
                    the next unit&apos;s start byte, for as long as it takes, until Ctrl+C
</source>
        <translation>  --repeat          unidade após unidade: quando a atualização de uma unidade termina, cada porta
                    espera o byte de início da próxima unidade, pelo tempo que for, até Ctrl+C
</translation>
    </message>
    <message>
        <source>  --bell            ring the terminal&apos;s bell at each result
</source>
        <translation>  --bell            toca o sinal sonoro do terminal a cada resultado
</translation>
    </message>
    <message>
        <source>  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;
                    0 runs the ticks back to back, for tests
</source>
        <translation>  --tick-ms N       período do tick em milissegundos, 0..1000 (padrão 10); toda espera se
                    ajusta a ele; 0 executa os ticks um após o outro, para testes
</translation>
    </message>
    <message>
        <source>  -h, --help        this text
</source>
        <translation>  -h, --help        este texto
</translation>
    </message>
    <message>
        <source>  -V, --version     the program&apos;s version
</source>
        <translation>  -V, --version     a versão do programa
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
        <translation>Números COM: cada porta serial recebe o menor número livre de COM1..COM4 quando é vista pela
primeira vez (primeiro as portas integradas, depois os adaptadores USB por entrada) e o mantém,
conectada ou não, até que você o esqueça; um adaptador é reconhecido pelo número de série ou,
sem ele, pela entrada. Enquanto os quatro estiverem ocupados, uma porta nova não recebe nenhum.
PELAGOR_COMn, ou então a configuração Ports/COMn, indica em vez disso um arquivo de dispositivo
para COMn.
Uma COM que não aponta para nenhuma porta falha na hora (status de saída 4).
</translation>
    </message>
    <message>
        <source>exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any port), 2 usage error,
3 upgrade file cannot be opened or is not the one pinned, 4 port unavailable (not a single
port could be opened), 130 interrupted (with --repeat, how it ends: whatever the units&apos;
results, which the summary counts)
</source>
        <translation>status de saída: 0 atualização OK (em todas as portas), 1 falha na atualização (em alguma porta),
2 erro de uso, 3 o arquivo de atualização não pode ser aberto ou não é o fixado, 4 porta
indisponível (nenhuma porta pôde ser aberta), 130 interrompido (com --repeat, é assim que termina,
quaisquer que sejam os resultados das unidades, que o resumo conta)
</translation>
    </message>
    <message>
        <source>--tick-ms wants a whole number of milliseconds, 0 to %1</source>
        <translation>--tick-ms espera um número inteiro de milissegundos, de 0 a %1</translation>
    </message>
    <message>
        <source>--unit names one unit, and --repeat upgrades one after another on each port: leave --unit out</source>
        <translation>--unit indica uma unidade, e --repeat atualiza uma após a outra em cada porta: deixe --unit de fora</translation>
    </message>
    <message>
        <source>--sha256 wants the upgrade file&apos;s SHA-256 once: 64 hex digits, as sha256sum prints them</source>
        <translation>--sha256 espera o SHA-256 do arquivo de atualização uma única vez: 64 dígitos hexadecimais, como o sha256sum os mostra</translation>
    </message>
    <message>
        <source>--unit goes after the -p of the port its unit is on</source>
        <translation>--unit vem depois do -p da porta em que a unidade está</translation>
    </message>
    <message>
        <source>--unit wants the unit&apos;s label or serial number</source>
        <translation>--unit espera o rótulo ou o número de série da unidade</translation>
    </message>
    <message>
        <source>%1 has two units (%2 and %3); give one --unit after each -p</source>
        <extracomment>%1 is a port; %2 and %3 the two units given for it.</extracomment>
        <translation>%1 tem duas unidades (%2 e %3); informe um --unit depois de cada -p</translation>
    </message>
    <message>
        <source>--station and --operator want a name</source>
        <translation>--station e --operator esperam um nome</translation>
    </message>
    <message>
        <source>--since, --until, --ok, --failed, --csv and --summary go with --history</source>
        <translation>--since, --until, --ok, --failed, --csv e --summary acompanham --history</translation>
    </message>
    <message>
        <source>--unit, --station and --operator go with an upgrade</source>
        <translation>--unit, --station e --operator acompanham uma atualização</translation>
    </message>
    <message>
        <source>--%1 wants a time: today, yesterday, now, a date (2024-03-01) or a date and time (2024-03-01 14:30)</source>
        <extracomment>%1 is since or until; today, yesterday, now and the dates&apos; forms are what the option takes: keep them.</extracomment>
        <translation>--%1 espera um momento: today, yesterday, now, uma data (2024-03-01) ou uma data e hora (2024-03-01 14:30)</translation>
    </message>
    <message>
        <source>--ok and --failed go alone</source>
        <translation>--ok e --failed não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--csv and --json go alone</source>
        <translation>--csv e --json não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--history takes one number of entries at most</source>
        <translation>--history aceita no máximo um número de entradas</translation>
    </message>
    <message>
        <source>--history wants a number of entries, 1 or more</source>
        <translation>--history espera um número de entradas, 1 ou mais</translation>
    </message>
    <message>
        <source>no upgrade file given</source>
        <translation>nenhum arquivo de atualização informado</translation>
    </message>
    <message numerus="yes">
        <source>one upgrade file at a time (got %n)</source>
        <extracomment>%n upgrade files were given.</extracomment>
        <translation>
            <numerusform>um arquivo de atualização por vez (recebido: %n)</numerusform>
            <numerusform>um arquivo de atualização por vez (recebidos: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>--list-ports, --history, --inspect and --forget each go alone</source>
        <translation>--list-ports, --history, --inspect e --forget devem ser usados cada um sozinho</translation>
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
        <translation>Ligue o dispositivo agora.....</translation>
    </message>
    <message>
        <source>Programming %1%</source>
        <extracomment>The status line while blocks go out; %1 is how far it has come, 0 to 99, and &quot;%&quot; the percent sign.</extracomment>
        <translation>Programando %1%</translation>
    </message>
    <message>
        <source>Upgrade Complete</source>
        <extracomment>The status line once the device has taken the last block.</extracomment>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK</source>
        <extracomment>How an upgrade ended: the result box&apos;s text and the command line&apos;s last line. Quorvel is the device&apos;s name.</extracomment>
        <translation>Atualização do Quorvel concluída com sucesso</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed</source>
        <translation>Falha na atualização do Quorvel</translation>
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
        <translation>falhou</translation>
    </message>
    <message>
        <source>untouched</source>
        <translation>intactas</translation>
    </message>
    <message numerus="yes">
        <source>all %n blocks acknowledged</source>
        <extracomment>Why a transfer ended: it worked.</extracomment>
        <translation>
            <numerusform>%n bloco confirmado</numerusform>
            <numerusform>todos os %n blocos confirmados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no start byte from the device after %n prompts of %1 s each</source>
        <extracomment>%n prompts to switch the device on, each of %1 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>nenhum byte de início do dispositivo após %n solicitação de %1 s</numerusform>
            <numerusform>nenhum byte de início do dispositivo após %n solicitações de %1 s cada</numerusform>
        </translation>
    </message>
    <message>
        <source>no acknowledgement of the handshake within %1 s</source>
        <extracomment>%1 is a number of seconds (&quot;s&quot;).</extracomment>
        <translation>nenhuma confirmação do handshake em %1 s</translation>
    </message>
    <message numerus="yes">
        <source>no acknowledgement for block %1 of %n within %2 s</source>
        <extracomment>Block %1 of all %n blocks went unanswered for %2 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>nenhuma confirmação para o bloco %1 de %n em %2 s</numerusform>
            <numerusform>nenhuma confirmação para o bloco %1 de %n em %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the port has gone (cable pulled or device hung up) after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>a porta desapareceu (cabo desconectado ou o dispositivo encerrou a conexão) após %1 de %n bloco</numerusform>
            <numerusform>a porta desapareceu (cabo desconectado ou o dispositivo encerrou a conexão) após %1 de %n blocos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped by the user after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>interrompido pelo usuário após %1 de %n bloco</numerusform>
            <numerusform>interrompido pelo usuário após %1 de %n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>the port could not be opened; nothing was sent</source>
        <translation>não foi possível abrir a porta; nada foi enviado</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <extracomment>%1 is why the transfer ended (&quot;no start byte from the device ...&quot;).</extracomment>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>The port has gone: %1</source>
        <extracomment>%1 names the port: &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot; or a path.</extracomment>
        <translation>A porta desapareceu: %1</translation>
    </message>
    <message>
        <source>All %1 blocks were written: the Quorvel has its new firmware.</source>
        <translation>Todos os %1 blocos foram gravados: o Quorvel está com o firmware novo.</translation>
    </message>
    <message>
        <source>The upgrade stopped at the first block: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>A atualização parou no primeiro bloco: o firmware do Quorvel está incompleto.</translation>
    </message>
    <message>
        <source>The upgrade stopped after block %1 of %2: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>A atualização parou após o bloco %1 de %2: o firmware do Quorvel está incompleto.</translation>
    </message>
    <message>
        <source>No block of the firmware was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>Nenhum bloco do firmware foi enviado: o firmware do Quorvel não foi alterado.</translation>
    </message>
    <message>
        <source>Nothing was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>Nada foi enviado: o firmware do Quorvel não foi alterado.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off, then upgrade again now with the same file and switch it on when asked.</source>
        <translation>Desligue o Quorvel, depois atualize de novo agora com o mesmo arquivo e ligue-o quando for solicitado.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off and on again, and check that it works as it should.</source>
        <translation>Desligue e ligue o Quorvel de novo e verifique se ele funciona como deve.</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, and leave the Quorvel connected. </source>
        <translation>Reconecte o cabo (ou o adaptador USB-serial) e deixe o Quorvel conectado. </translation>
    </message>
    <message>
        <source>Leave the Quorvel connected and do not use it until it has been upgraded. </source>
        <translation>Deixe o Quorvel conectado e não o use até que ele tenha sido atualizado. </translation>
    </message>
    <message>
        <source>Check that the Quorvel is switched on, that the serial cable is plugged in at both ends, and that %1 is the port it is connected to; then upgrade again and switch the Quorvel on when asked.</source>
        <translation>Verifique se o Quorvel está ligado, se o cabo serial está conectado nas duas pontas e se %1 é a porta à qual ele está conectado; depois atualize de novo e ligue o Quorvel quando for solicitado.</translation>
    </message>
    <message>
        <source>The Quorvel did not take this upgrade file&apos;s handshake: check that the file is the one for this Quorvel. </source>
        <translation>O Quorvel não aceitou o handshake deste arquivo de atualização: verifique se o arquivo é o certo para este Quorvel. </translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, then upgrade again.</source>
        <translation>Reconecte o cabo (ou o adaptador USB-serial) e depois atualize de novo.</translation>
    </message>
    <message>
        <source>Upgrade again when you are ready.</source>
        <translation>Atualize de novo quando estiver pronto.</translation>
    </message>
    <message>
        <source>Upgrade again when the port can be opened.</source>
        <translation>Atualize de novo quando a porta puder ser aberta.</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>atualizado</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inalterado</translation>
    </message>
    <message>
        <source>Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then upgrade them again now with the same file and switch them on when asked.</source>
        <translation>Gravados em parte, com o firmware incompleto: %1. Deixe-os conectados; desligue-os, depois atualize-os de novo agora com o mesmo arquivo e ligue-os quando for solicitado.</translation>
    </message>
    <message>
        <source>To upgrade again only the devices that failed: %1</source>
        <translation>Para atualizar de novo só os dispositivos que falharam: %1</translation>
    </message>
    <message>
        <source>No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the serial cable is plugged in at both ends and that %3 is the port it is connected to. Nothing has been sent yet.</source>
        <translation>Nenhuma resposta do Quorvel há %1 s (ele tem %2 s). Ele está ligado? Verifique se o cabo serial está conectado nas duas pontas e se %3 é a porta à qual ele está conectado. Nada foi enviado ainda.</translation>
    </message>
    <message>
        <source>The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it switched on and connected. None of the firmware has been sent yet.</source>
        <translation>O Quorvel não confirmou o handshake há %1 s (ele tem %2 s). Mantenha-o ligado e conectado. Nada do firmware foi enviado ainda.</translation>
    </message>
    <message>
        <source>No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel switched on and connected: the upgrade goes on by itself when it answers.</source>
        <translation>Nenhuma confirmação para o bloco %1 de %2 há %3 s (ele tem %4 s). Mantenha o Quorvel ligado e conectado: a atualização continua sozinha quando ele responder.</translation>
    </message>
    <message>
        <source>waiting for the start byte (%1 s)</source>
        <translation>aguardando o byte de início (%1 s)</translation>
    </message>
    <message>
        <source>waiting for the handshake&apos;s acknowledgement (%1 s)</source>
        <translation>aguardando a confirmação do handshake (%1 s)</translation>
    </message>
    <message>
        <source>waiting for block %1 (%2 s)</source>
        <translation>aguardando o bloco %1 (%2 s)</translation>
    </message>
    <message>
        <source>Stop the upgrade?</source>
        <translation>Interromper a atualização?</translation>
    </message>
    <message>
        <source>The Quorvel&apos;s firmware is being written (block %1 of %2). If you stop now, it is left incomplete, and the Quorvel will not work until it has been upgraded again.</source>
        <translation>O firmware do Quorvel está sendo gravado (bloco %1 de %2). Se você interromper agora, ele ficará incompleto, e o Quorvel não vai funcionar até ser atualizado de novo.</translation>
    </message>
    <message>
        <source>The Quorvel is waiting for its new firmware; none of it has been written yet. If you stop now, its firmware stays as it was.</source>
        <translation>O Quorvel está aguardando o firmware novo; nada dele foi gravado ainda. Se você interromper agora, o firmware fica como estava.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>In front of something the user should know that does not stop the upgrade; %1 is that text.</extracomment>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Cannot find upgrade file</source>
        <extracomment>The headline of the box when the chosen upgrade file cannot be read.</extracomment>
        <translation>Arquivo de atualização não encontrado</translation>
    </message>
    <message>
        <source>Selected COM port unavailable</source>
        <extracomment>The headline when the port cannot be opened (&quot;COM port&quot; as in Setup, ComPort).</extracomment>
        <translation>A porta COM selecionada não está disponível</translation>
    </message>
    <message>
        <source>%1: no such device (%2)</source>
        <translation>%1: dispositivo inexistente (%2)</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3), and it is another user&apos;s: removing it needs an administrator (sudo rm %2); then try again</source>
        <translation>%1: o arquivo de trava %2 foi deixado por um programa que não está mais rodando (pid %3) e pertence a outro usuário: removê-lo exige um administrador (sudo rm %2); depois tente de novo</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3): remove it (rm %2), then try again</source>
        <translation>%1: o arquivo de trava %2 foi deixado por um programa que não está mais rodando (pid %3): remova-o (rm %2) e depois tente de novo</translation>
    </message>
    <message>
        <source>%1: in use by %2; let it finish or end it, then try again</source>
        <translation>%1: em uso por %2; deixe-o terminar ou encerre-o, depois tente de novo</translation>
    </message>
    <message>
        <source>%1: in use: the lock file %2 holds it; remove that file if no program uses the port, then try again</source>
        <translation>%1: em uso: o arquivo de trava %2 a retém; remova esse arquivo se nenhum programa estiver usando a porta, depois tente de novo</translation>
    </message>
    <message>
        <source>%1: in use (%2)</source>
        <translation>%1: em uso (%2)</translation>
    </message>
    <message>
        <source>%1: the line settings could not be applied (%2)</source>
        <translation>%1: não foi possível aplicar as configurações da linha (%2)</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>a porta</translation>
    </message>
    <message>
        <source>(That lasts until the adapter is unplugged or the computer restarts.) Then upgrade.</source>
        <translation>(Isso vale até o adaptador ser desconectado ou o computador ser reiniciado.) Depois atualize.</translation>
    </message>
    <message>
        <source>%1: you may not open this port. It belongs to the group %2, which you are not in. This needs an administrator, once:</source>
        <translation>%1: você não tem permissão para abrir esta porta. Ela pertence ao grupo %2, do qual você não faz parte. Isso exige um administrador, uma única vez:</translation>
    </message>
    <message>
        <source>Then log out and in again, and upgrade.</source>
        <translation>Depois saia da sessão, entre de novo e atualize.</translation>
    </message>
    <message>
        <source>%1: you may not open this port yet. You were added to the group %2, which it belongs to, after you logged in: log out and in again, then upgrade.</source>
        <translation>%1: você ainda não pode abrir esta porta. Você foi adicionado ao grupo %2, ao qual ela pertence, depois de entrar na sessão: saia e entre de novo, depois atualize.</translation>
    </message>
    <message>
        <source>%1: you may not open this port: only %2 may read and write it (mode %3). This needs an administrator:</source>
        <translation>%1: você não tem permissão para abrir esta porta: só %2 pode ler e escrever nela (permissões %3). Isso exige um administrador:</translation>
    </message>
    <message>
        <source>%1: you may not open this port (it needs read and write access). This needs an administrator:</source>
        <translation>%1: você não tem permissão para abrir esta porta (é preciso acesso de leitura e escrita). Isso exige um administrador:</translation>
    </message>
    <message>
        <source>%1: permission denied; the device belongs to the group %2: join it (sudo adduser $USER %2), then log in again</source>
        <translation>%1: permissão negada; o dispositivo pertence ao grupo %2: entre nele (sudo adduser $USER %2) e depois faça login de novo</translation>
    </message>
    <message>
        <source>%1: permission denied; you joined the group %2, which the device belongs to, after this login started: log out and in again (or start a new login shell: su - $USER), then try again</source>
        <translation>%1: permissão negada; você entrou no grupo %2, ao qual o dispositivo pertence, depois que esta sessão começou: saia e entre de novo (ou abra um novo shell de login: su - $USER), depois tente de novo</translation>
    </message>
    <message>
        <source>%1: permission denied; you need read and write access to the device</source>
        <translation>%1: permissão negada; você precisa de acesso de leitura e escrita ao dispositivo</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, and the group %3 may read and write the device (mode %4)</source>
        <translation>%1: permissão negada; só o dono, %2, e o grupo %3 podem ler e escrever no dispositivo (permissões %4)</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, may read and write the device (mode %3)</source>
        <translation>%1: permissão negada; só o dono, %2, pode ler e escrever no dispositivo (permissões %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only the group %2 may read and write the device (mode %3)</source>
        <translation>%1: permissão negada; só o grupo %2 pode ler e escrever no dispositivo (permissões %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only root may read and write the device (mode %2)</source>
        <extracomment>root is the name of the system&apos;s administrator account: keep it.</extracomment>
        <translation>%1: permissão negada; só o root pode ler e escrever no dispositivo (permissões %2)</translation>
    </message>
    <message>
        <source>%1 is also open in %2, which may take the device&apos;s replies</source>
        <translation>%1 também está aberta em %2, que pode capturar as respostas do dispositivo</translation>
    </message>
    <message>
        <source>%1; ./%2 is in the working folder: name it ./%2 to use it</source>
        <translation>%1; ./%2 está na pasta de trabalho: indique-o como ./%2 para usá-lo</translation>
    </message>
    <message>
        <source>%1, you may not open it</source>
        <translation>%1, você não tem permissão para abri-la</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (firmware %2)</translation>
    </message>
    <message>
        <source>locked by a lock file whose program is no longer running</source>
        <translation>travada por um arquivo de trava cujo programa não está mais rodando</translation>
    </message>
    <message>
        <source>No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged in), or connect the cable to the computer&apos;s serial port.</source>
        <translation>Nenhuma COM aponta para uma porta serial. Conecte o adaptador USB-serial (ele aparece aqui quando conectado) ou ligue o cabo à porta serial do computador.</translation>
    </message>
    <message>
        <source>this is the terminal %1 runs in, not a serial port</source>
        <translation>este é o terminal em que %1 está rodando, não uma porta serial</translation>
    </message>
    <message>
        <source>%1 is the system console: kernel messages or a login prompt on it may disturb the upgrade</source>
        <translation>%1 é o console do sistema: mensagens do kernel ou um prompt de login nele podem atrapalhar a atualização</translation>
    </message>
    <message>
        <source>%1 is the system console and is given no COM number</source>
        <translation>%1 é o console do sistema e não recebe número COM</translation>
    </message>
    <message>
        <source>the upgrade history cannot be written (%1: %2)</source>
        <translation>não é possível gravar o histórico de atualizações (%1: %2)</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>unidade %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>bancada %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK on %1</source>
        <translation>Atualização do Quorvel concluída com sucesso em %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; blocks were written: the device may hold part of an image</source>
        <translation>Falha na atualização do Quorvel em %1: %2; blocos foram gravados: o dispositivo pode conter parte de uma imagem</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; nothing was written to the device</source>
        <translation>Falha na atualização do Quorvel em %1: %2; nada foi gravado no dispositivo</translation>
    </message>
    <message>
        <source>the system journal did not take the record of the upgrade (%1)</source>
        <translation>o journal do sistema não aceitou o registro da atualização (%1)</translation>
    </message>
    <message>
        <source>no system journal here (%1 is not there): the upgrades are not recorded in it</source>
        <translation>não há journal do sistema aqui (%1 não existe): as atualizações não são registradas nele</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the file was cut short while it was read</source>
        <translation>o arquivo ficou menor enquanto era lido</translation>
    </message>
    <message>
        <source>the file changed while it was read (it was written to meanwhile); try again once it has been written in full</source>
        <translation>o arquivo mudou enquanto era lido (alguém gravou nele nesse meio-tempo); tente de novo quando ele tiver sido gravado por completo</translation>
    </message>
    <message numerus="yes">
        <source>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</source>
        <extracomment>%1 bytes long, but only %2 of them could be read.</extracomment>
        <translation>
            <numerusform>o arquivo mudou enquanto era lido (tinha %1 byte, mas %2 puderam ser lidos); tente de novo quando ele tiver sido gravado por completo</numerusform>
            <numerusform>o arquivo mudou enquanto era lido (tinha %1 bytes, mas %2 puderam ser lidos); tente de novo quando ele tiver sido gravado por completo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives more than the %1 bytes an image can hold</source>
        <extracomment>About an upgrade file read from a pipe: it gave more bytes than %1.</extracomment>
        <translation>
            <numerusform>ele fornece mais do que o %1 byte que uma imagem comporta</numerusform>
            <numerusform>ele fornece mais do que os %1 bytes que uma imagem comporta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake byte is 00</source>
        <extracomment>%1 bytes long instead of %2 (the full size); the handshake characters are the file&apos;s last two, and 00 is a byte in hex.</extracomment>
        <translation>
            <numerusform>o arquivo de atualização tem %1 byte, não %2: ele não tem caracteres de handshake e o byte de handshake é 00</numerusform>
            <numerusform>o arquivo de atualização tem %1 bytes, não %2: ele não tem caracteres de handshake e o byte de handshake é 00</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2</source>
        <extracomment>%1 bytes long instead of %2 (the full size).</extracomment>
        <translation>
            <numerusform>o arquivo de atualização tem %1 byte, não %2</numerusform>
            <numerusform>o arquivo de atualização tem %1 bytes, não %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex digits; the handshake byte is %5</source>
        <extracomment>%1 and %2: where the two characters stand in the file; %3 %4: the bytes found there, in hex; %5: the handshake byte that follows, in hex.</extracomment>
        <translation>os caracteres de handshake (bytes %1 e %2 do arquivo: %3 %4 em hexadecimal) não são ambos dígitos hexadecimais; o byte de handshake é %5</translation>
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
            <numerusform>Arquivo de atualização %1: %2 byte, byte de handshake %3</numerusform>
            <numerusform>Arquivo de atualização %1: %2 bytes, byte de handshake %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes; %3: the handshake byte, in hex; %n: how many ports it is sent to at once.</extracomment>
        <translation>
            <numerusform>Arquivo de atualização %1: %2 bytes, byte de handshake %3; %n porta</numerusform>
            <numerusform>Arquivo de atualização %1: %2 bytes, byte de handshake %3; %n portas</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The rows of pelagor-cli --inspect: a label, then its value; sha256 and sha256sum are names.</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>size</source>
        <translation>tamanho</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>handshake</source>
        <translation>handshake</translation>
    </message>
    <message>
        <source>none in the file, byte %1</source>
        <translation>nenhum no arquivo, byte %1</translation>
    </message>
    <message>
        <source>%1, byte %2</source>
        <translation>%1, byte %2</translation>
    </message>
    <message>
        <source>file sha256</source>
        <translation>sha256 do arquivo</translation>
    </message>
    <message>
        <source>none: the file is longer than an image (%1 bytes) and is not read to its end</source>
        <translation>nenhum: o arquivo é maior que uma imagem (%1 bytes) e não é lido até o fim</translation>
    </message>
    <message>
        <source>%1 (the whole file, as sha256sum prints it)</source>
        <translation>%1 (o arquivo inteiro, como o sha256sum o mostra)</translation>
    </message>
    <message>
        <source>%1 (the %2 bytes sent)</source>
        <translation>%1 (dos %2 bytes enviados)</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>fixado</translation>
    </message>
    <message>
        <source>by %1: the file&apos;s SHA-256 matches</source>
        <translation>por %1: o SHA-256 do arquivo confere</translation>
    </message>
    <message>
        <source>Upgrade file refused: it is not the image pinned</source>
        <translation>Arquivo de atualização recusado: não é a imagem fixada</translation>
    </message>
    <message>
        <source>Upgrade file refused: the SHA-256 it is pinned to cannot be read</source>
        <translation>Arquivo de atualização recusado: não é possível ler o SHA-256 ao qual ele está fixado</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; --sha256 expects %3</source>
        <translation>%1: o SHA-256 do arquivo é %2; --sha256 espera %3</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; %3 expects %4</source>
        <translation>%1: o SHA-256 do arquivo é %2; %3 espera %4</translation>
    </message>
    <message>
        <source>%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned</source>
        <translation>%1: %2 bytes, maior que qualquer imagem (%3 bytes), portanto não é a imagem fixada</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is too long for a list of SHA-256s</source>
        <translation>%1 é longo demais para uma lista de SHA-256</translation>
    </message>
    <message>
        <source>%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file&apos;s name)</source>
        <translation>%1, linha %2: não é uma linha do sha256sum (64 dígitos hexadecimais, dois espaços e o nome do arquivo)</translation>
    </message>
    <message>
        <source>%1 gives no SHA-256 for %2</source>
        <translation>%1 não traz SHA-256 para %2</translation>
    </message>
    <message>
        <source>%1 gives %2 two different SHA-256s (lines %3 and %4)</source>
        <translation>%1 traz dois SHA-256 diferentes para %2 (linhas %3 e %4)</translation>
    </message>
    <message>
        <source>Upgrade with this file anyway?</source>
        <translation>Atualizar com este arquivo mesmo assim?</translation>
    </message>
    <message>
        <source>only part of the entry was written</source>
        <translation>só parte da entrada foi gravada</translation>
    </message>
    <message>
        <source>the upgrade history cannot be read (%1: %2)</source>
        <translation>não é possível ler o histórico de atualizações (%1: %2)</translation>
    </message>
    <message>
        <source>No upgrades in the history yet (%1)</source>
        <translation>Ainda não há atualizações no histórico (%1)</translation>
    </message>
    <message>
        <source>No upgrades in the history match (%1)</source>
        <translation>Nenhuma atualização no histórico corresponde (%1)</translation>
    </message>
    <message>
        <source>image</source>
        <extracomment>The columns of pelagor-cli --history --summary, for each image: how many upgrades went well, failed, or failed with nothing written (untouched), the mean times, the first and the last upgrade.</extracomment>
        <translation>imagem</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>com sucesso</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>com falha</translation>
    </message>
    <message>
        <source>mean ok</source>
        <translation>média (sucesso)</translation>
    </message>
    <message>
        <source>mean wait</source>
        <translation>média (espera)</translation>
    </message>
    <message>
        <source>first (UTC)</source>
        <translation>primeira (UTC)</translation>
    </message>
    <message>
        <source>last (UTC)</source>
        <translation>última (UTC)</translation>
    </message>
    <message>
        <source>time (UTC)</source>
        <comment>column</comment>
        <extracomment>The columns of pelagor-cli --history: short words, as a table&apos;s heading.</extracomment>
        <translation>hora (UTC)</translation>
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
        <translation>arquivo</translation>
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
        <translation>blocos</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>column</comment>
        <translation>segundos</translation>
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
            <numerusform>Tempo decorrido: %1 s, %2 tick</numerusform>
            <numerusform>Tempo decorrido: %1 s, %2 ticks</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 trace lines left out: the output was not read as fast as it came)</source>
        <translation>(%1 linhas de trace omitidas: a saída não foi lida tão rápido quanto chegava)</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <extracomment>The progress line of pelagor-cli: block %1 of %2, %1 padded to three characters.</extracomment>
        <translation>bloco %1 de %2</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <extracomment>%1 is a time (&quot;1:05.3&quot;), on the progress line.</extracomment>
        <translation>faltam cerca de %1</translation>
    </message>
    <message>
        <source>power on</source>
        <extracomment>What a device is at, in the command line&apos;s line for each port: waiting to be switched on, the handshake, sending blocks.</extracomment>
        <translation>ligar</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>programação</translation>
    </message>
    <message>
        <source>unavailable</source>
        <comment>result</comment>
        <extracomment>A port&apos;s result in the table after a run over several ports: it could not be opened; the user stopped the run.</extracomment>
        <translation>indisponível</translation>
    </message>
    <message>
        <source>stopped</source>
        <comment>result</comment>
        <translation>interrompido</translation>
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
        <translation> ou </translation>
    </message>
    <message>
        <source>%1; nothing was written to %2</source>
        <extracomment>%1: the run&apos;s result; %2: the ports or units not written to.</extracomment>
        <translation>%1; nada foi gravado em %2</translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade OK on all %n devices</source>
        <translation>
            <numerusform>Atualização do Quorvel concluída com sucesso em %n dispositivo</numerusform>
            <numerusform>Atualização do Quorvel concluída com sucesso em todos os %n dispositivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade failed on %1 of %n devices: %2</source>
        <extracomment>%1 of all %n devices failed; %2: the ports they are on, a list.</extracomment>
        <translation>
            <numerusform>Falha na atualização do Quorvel em %1 de %n dispositivo: %2</numerusform>
            <numerusform>Falha na atualização do Quorvel em %1 de %n dispositivos: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unit %2</source>
        <translation>%1: unidade %2</translation>
    </message>
    <message>
        <source>The port has gone while waiting for a unit, and takes no more: %1</source>
        <translation>A porta desapareceu enquanto aguardava uma unidade e não aceita mais nenhuma: %1</translation>
    </message>
    <message>
        <source>the port has gone while waiting for a unit</source>
        <translation>a porta desapareceu enquanto aguardava uma unidade</translation>
    </message>
    <message>
        <source>No unit was upgraded</source>
        <translation>Nenhuma unidade foi atualizada</translation>
    </message>
    <message>
        <source>%1 unit %2</source>
        <translation>%1 unidade %2</translation>
    </message>
    <message>
        <source>%1: port unavailable</source>
        <translation>%1: porta indisponível</translation>
    </message>
    <message>
        <source>%1: port gone</source>
        <translation>%1: porta perdida</translation>
    </message>
    <message>
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %4, unit after unit until Ctrl+C</source>
        <translation>Arquivo de atualização %1: %2 bytes, byte de handshake %3; %4, unidade após unidade até Ctrl+C</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s), each</source>
        <extracomment>How many ports wait for units, each on its own: &quot;1 port&quot;, &quot;4 ports, each&quot;.</extracomment>
        <translation>
            <numerusform>%n porta</numerusform>
            <numerusform>%n portas, cada uma</numerusform>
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
        <translation>unidades</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>last</source>
        <translation>última</translation>
    </message>
    <message>
        <source>unit %1: %2</source>
        <translation>unidade %1: %2</translation>
    </message>
    <message>
        <source>0 done</source>
        <translation>0 concluídas</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, last %3</source>
        <translation>%1 concluídas, %2 com falha, último resultado: %3</translation>
    </message>
    <message>
        <source>unit %1 %2</source>
        <translation>unidade %1: %2</translation>
    </message>
    <message>
        <source>port gone</source>
        <translation>porta perdida</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>built-in serial port, %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>porta serial integrada, %1</translation>
    </message>
    <message>
        <source>USB serial adapter %1:%2</source>
        <extracomment>An adapter that names no product: its vendor and product ids, in hex.</extracomment>
        <translation>adaptador USB-serial %1:%2</translation>
    </message>
    <message>
        <source>%1, the system console</source>
        <extracomment>%1 describes a port: &quot;built-in serial port, ttyS0&quot;.</extracomment>
        <translation>%1, o console do sistema</translation>
    </message>
    <message>
        <source>by the socket it is plugged into, as another adapter has its serial number</source>
        <extracomment>How a port is known from one plugging to the next, after &quot;known&quot;: &quot;known by its serial number&quot;.</extracomment>
        <translation>com base na entrada em que está conectado, pois outro adaptador tem o mesmo número de série</translation>
    </message>
    <message>
        <source>by its serial number</source>
        <translation>com base no seu número de série</translation>
    </message>
    <message>
        <source>by the socket it is plugged into</source>
        <translation>com base na entrada em que está conectado</translation>
    </message>
    <message>
        <source>by its node</source>
        <translation>com base no seu arquivo de dispositivo</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>A program that has the port open: its name, and its process id.</extracomment>
        <translation>%1 (pid %2)</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>programa desconhecido</translation>
    </message>
    <message>
        <source>%1, set by %2</source>
        <extracomment>Where a COM leads: %1 is a device path, %2 the variable that names it (PELAGOR_COM1); &quot;not there&quot;: nothing is at that path now.</extracomment>
        <translation>%1, definido por %2</translation>
    </message>
    <message>
        <source>%1, set by %2, not there</source>
        <translation>%1, definido por %2, ausente</translation>
    </message>
    <message>
        <source>%1, set in the settings</source>
        <extracomment>Where a COM leads: %1 is a device path named in the settings.</extracomment>
        <translation>%1, definido nas configurações</translation>
    </message>
    <message>
        <source>%1, set in the settings, not there</source>
        <translation>%1, definido nas configurações, ausente</translation>
    </message>
    <message>
        <source>not known: %1</source>
        <extracomment>Where a COM leads cannot be known; %1 says why.</extracomment>
        <translation>desconhecido: %1</translation>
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
        <translation>definido nas configurações, %1</translation>
    </message>
    <message>
        <source>given to the adapter %1, known %2: %3</source>
        <extracomment>%1: the adapter (&quot;FT232R USB UART, FTDI&quot;); %2: how it is known (&quot;by its serial number&quot;); %3: what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>atribuída ao adaptador %1, reconhecido %2: %3</translation>
    </message>
    <message>
        <source>given to the built-in serial port %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>atribuída à porta serial integrada %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1</source>
        <extracomment>The number is kept for a port that is not plugged in; %1 is what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>nada conectado; reservada para %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1 (%2)</source>
        <extracomment>%1: the port (&quot;USB Serial&quot;); %2: what it is known by.</extracomment>
        <translation>nada conectado; reservada para %1 (%2)</translation>
    </message>
    <message>
        <source>is not one of COM1 to COM4</source>
        <extracomment>After a port&apos;s name, as the user gave it: &quot;COM7 is not one of COM1 to COM4&quot;. COM1 to COM4 are names: keep them.</extracomment>
        <translation>não está entre COM1 e COM4</translation>
    </message>
    <message>
        <source>cannot be looked up: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 cannot be looked up: ...&quot;; %1 says why.</extracomment>
        <translation>não pode ser determinada: %1</translation>
    </message>
    <message>
        <source>leads to no port now; the COM numbers that do: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 leads to no port now; ...&quot;; %1 lists the COMs that lead somewhere.</extracomment>
        <translation>não aponta para nenhuma porta agora; os números COM que apontam para uma porta: %1</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that do: %2</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: the COMs that lead somewhere.</extracomment>
        <translation>não aponta para nenhuma porta agora (está reservada para %1, e essa porta não está conectada); os números COM que apontam para uma porta: %2</translation>
    </message>
    <message>
        <source>leads to no port now; no COM number does: plug in a serial adapter, or name a port with %1 or the setting %2</source>
        <extracomment>After a COM&apos;s name; %1: a variable (PELAGOR_COM2); %2: a setting (Ports/COM2): names, keep them.</extracomment>
        <translation>não aponta para nenhuma porta agora, e nenhum outro número COM aponta: conecte um adaptador serial ou indique uma porta com %1 ou com a configuração %2</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); no COM number does: plug in a serial adapter, or name a port with %2 or the setting %3</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: a variable; %3: a setting.</extracomment>
        <translation>não aponta para nenhuma porta agora (está reservada para %1, e essa porta não está conectada), e nenhum outro número COM aponta: conecte um adaptador serial ou indique uma porta com %2 ou com a configuração %3</translation>
    </message>
    <message>
        <source>%1, not plugged in</source>
        <extracomment>Beside a COM: the port its number is kept for (%1, &quot;USB Serial&quot;), not plugged in; or reached now through another COM, %2.</extracomment>
        <translation>%1, desconectada</translation>
    </message>
    <message>
        <source>%1, which %2 leads to now</source>
        <translation>%1, para a qual %2 aponta agora</translation>
    </message>
    <message>
        <source>kept for %1 (%2), which %3 leads to now</source>
        <extracomment>%1: the port; %2: what it is known by; %3: the other COM.</extracomment>
        <translation>reservada para %1 (%2), para a qual %3 aponta agora</translation>
    </message>
    <message>
        <source>leads to no port now: the port it is kept for, %1, is reached as %2 now</source>
        <extracomment>After a COM&apos;s name; %1: the port; %2: the COM that leads to it now.</extracomment>
        <translation>não aponta para nenhuma porta agora: a porta para a qual está reservada, %1, agora é acessada como %2</translation>
    </message>
    <message>
        <source>%1, interface %2</source>
        <extracomment>One port of an adapter with several: &quot;Dual RS232-HS, FTDI, interface 1&quot;.</extracomment>
        <translation>%1, interface %2</translation>
    </message>
    <message>
        <source>Waiting for a COM number (unplug a port, then Forget Unplugged): %1</source>
        <extracomment>In the Setup dialog; Forget Unplugged is its button&apos;s name: write it as that button is translated. %1 lists the waiting ports.</extracomment>
        <translation>Aguardando um número COM (desconecte uma porta e depois use Esquecer portas desconectadas): %1</translation>
    </message>
    <message>
        <source>%1 is free again; it was kept for %2</source>
        <extracomment>What forgetting a COM number came to; %1 is the COM, %2 the port it was kept for.</extracomment>
        <translation>%1 está livre de novo; estava reservada para %2</translation>
    </message>
    <message>
        <source>%1 is kept for no port</source>
        <translation>%1 não está reservada para nenhuma porta</translation>
    </message>
    <message>
        <source>%1 stays: its port (%2) is plugged in; unplug it to forget its number</source>
        <extracomment>%1: the COM; %2: its port, which is plugged in.</extracomment>
        <translation>%1 continua: a porta dela (%2) está conectada; desconecte-a para esquecer o número</translation>
    </message>
    <message>
        <source>no COM number is kept for a port that is not plugged in</source>
        <translation>nenhum número COM está reservado para uma porta desconectada</translation>
    </message>
    <message>
        <source>leads to no port now, not to what Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <extracomment>After the COM&apos;s label; Setup, ComPort names the menus: write them as translated. %1 is what the dialog showed beside that COM.</extracomment>
        <translation>não aponta para nenhuma porta agora, nem para o que Configurar, Porta COM mostrava quando você a escolheu (%1); nada foi enviado: escolha a porta de novo</translation>
    </message>
    <message>
        <source>is another port now than Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <translation>agora é outra porta, diferente da que Configurar, Porta COM mostrava quando você a escolheu (%1); nada foi enviado: escolha a porta de novo</translation>
    </message>
    <message>
        <source>the COM numbers cannot be kept (%1); they hold for this run only</source>
        <extracomment>%1 says what went wrong with the file that keeps them.</extracomment>
        <translation>não é possível guardar os números COM (%1); eles valem só para esta execução</translation>
    </message>
    <message>
        <source>the serial number %1 is shared by more than one adapter (%2): each is known by the USB socket it is plugged into, and keeps its COM number only in that socket</source>
        <extracomment>%1: a USB serial number; %2: the adapters.</extracomment>
        <translation>o número de série %1 é compartilhado por mais de um adaptador (%2): cada um é reconhecido pela entrada USB em que está conectado e só mantém o seu número COM nessa entrada</translation>
    </message>
    <message>
        <source>another program has held it for over two seconds</source>
        <extracomment>Why the COM numbers could not be had: their file, &quot;it&quot;.</extracomment>
        <translation>outro programa o mantém ocupado há mais de dois segundos</translation>
    </message>
    <message>
        <source>the program was stopped while another program had its turn</source>
        <translation>o programa foi parado enquanto outro programa estava na vez dele</translation>
    </message>
    <message>
        <source>larger than %1 KiB, which no file of COM numbers is: it is not read, and left as it is</source>
        <translation>maior que %1 KiB, grande demais para um arquivo de números COM: não é lido e fica como está</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2): the COM numbers are kept without taking turns with other programs, which may each give a port a number of its own at once</source>
        <translation>não é possível aplicar trava em %1 (%2): os números COM são guardados sem revezar com outros programas, que podem dar cada um o seu próprio número à mesma porta ao mesmo tempo</translation>
    </message>
    <message>
        <source>the settings cannot be read (%1: %2)</source>
        <translation>não é possível ler as configurações (%1: %2)</translation>
    </message>
    <message>
        <source>Serial ports:</source>
        <extracomment>The headings of pelagor-cli --list-ports.</extracomment>
        <translation>Portas seriais:</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>nenhuma encontrada</translation>
    </message>
    <message>
        <source>COM ports:</source>
        <translation>Portas COM:</translation>
    </message>
    <message>
        <source>USB id</source>
        <extracomment>Field names in pelagor-cli --list-ports (&quot;by-id&quot; and &quot;by-path&quot; are udev&apos;s folder names and stay as they are).</extracomment>
        <translation>ID USB</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>fabricante</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produto</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>número de série</translation>
    </message>
    <message>
        <source>none yet: udev has not finished setting it up</source>
        <translation>nenhum por enquanto: o udev ainda não terminou de configurá-la</translation>
    </message>
    <message>
        <source>%1 by number, but %2 leads elsewhere</source>
        <translation>%1 pelo número, mas %2 aponta para outro lugar</translation>
    </message>
    <message>
        <source>none: COM1 to COM4 are held; forget one whose port is not plugged in (pelagor-cli --forget COMn or --forget unplugged)</source>
        <translation>nenhum: COM1 a COM4 estão ocupados; esqueça um cuja porta não esteja conectada (pelagor-cli --forget COMn ou --forget unplugged)</translation>
    </message>
    <message>
        <source>%1, numbered %2, for this run only</source>
        <extracomment>The COM of a port in --list-ports; %1: the COM; %2: how the port is known (&quot;by its serial number&quot;).</extracomment>
        <translation>%1, atribuída %2, só para esta execução</translation>
    </message>
    <message>
        <source>%1, numbered %2</source>
        <translation>%1, atribuída %2</translation>
    </message>
    <message>
        <source>%1, %2, for this run only</source>
        <translation>%1, %2, só para esta execução</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, missing</source>
        <extracomment>Where a COM leads, in --list-ports: %1 the COM, %2 a path, %3 why (&quot;given to the adapter ...&quot;); %4 the node the path is.</extracomment>
        <translation>%1 -&gt; %2 (%3), só para esta execução, ausente</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), missing</source>
        <translation>%1 -&gt; %2 (%3), ausente</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, which is %4</source>
        <translation>%1 -&gt; %2 (%3), só para esta execução, que é %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), which is %4</source>
        <translation>%1 -&gt; %2 (%3), que é %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only</source>
        <translation>%1 -&gt; %2 (%3), só para esta execução</translation>
    </message>
    <message>
        <source>USB serial adapters without a serial port:</source>
        <translation>Adaptadores USB-serial sem porta serial:</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>adaptador USB-serial</translation>
    </message>
    <message>
        <source>%1 (%2) at USB %3</source>
        <extracomment>An adapter without a port: %1 its chip (&quot;CH340&quot;); %2 its ids and what it says of itself; %3 where it is on the USB (&quot;1-1&quot;).</extracomment>
        <translation>%1 (%2) no USB %3</translation>
    </message>
    <message>
        <source>a program has taken it over (through usbfs)</source>
        <extracomment>Why an adapter has no serial port; usbfs is a name, keep it.</extracomment>
        <translation>um programa assumiu o controle dele (via usbfs)</translation>
    </message>
    <message>
        <source>no driver is bound to it: this system may have no driver for it, or the driver&apos;s module is not loaded</source>
        <translation>nenhum driver está associado a ele: este sistema pode não ter um driver para ele, ou o módulo do driver não está carregado</translation>
    </message>
    <message>
        <source>no driver is bound to it</source>
        <translation>nenhum driver está associado a ele</translation>
    </message>
    <message>
        <source>its driver, %1, made no serial port</source>
        <translation>o driver dele, %1, não criou uma porta serial</translation>
    </message>
    <message>
        <source>%1; the udev rules file %2 names its ids and may hand it to another program (%3): if you do not need that program, remove the package that owns that file, then plug the adapter in again</source>
        <extracomment>%1: why the adapter has no port; %2: a udev rules file; %3: what it starts.</extracomment>
        <translation>%1; o arquivo de regras do udev %2 cita os IDs dele e pode entregá-lo a outro programa (%3): se você não precisa desse programa, remova o pacote ao qual esse arquivo pertence e depois conecte o adaptador de novo</translation>
    </message>
    <message>
        <source>%1 sets %2</source>
        <extracomment>%1 is a udev rules file; %2 the keys it sets.</extracomment>
        <translation>%1 define %2</translation>
    </message>
    <message>
        <source>%1 sets nothing for it</source>
        <translation>%1 não define nada para ele</translation>
    </message>
    <message>
        <source>%1 only sets who may use it (%2)</source>
        <translation>%1 só define quem pode usá-lo (%2)</translation>
    </message>
    <message>
        <source>%1; udev rules files name its ids, none known to hand it to another program: %2</source>
        <extracomment>%1: why the adapter has no port; %2: what each rules file sets.</extracomment>
        <translation>%1; arquivos de regras do udev citam os IDs dele, mas nenhum é conhecido por entregá-lo a outro programa: %2</translation>
    </message>
    <message>
        <source>no port given</source>
        <translation>nenhuma porta informada</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>já aberta neste programa</translation>
    </message>
    <message>
        <source>Unsupported line settings &quot;%1&quot;</source>
        <translation>Configurações de linha &quot;%1&quot; não suportadas</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inexistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Device or resource busy (in use by another program)</source>
        <translation>Dispositivo ou recurso ocupado (em uso por outro programa)</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported</source>
        <translation>1,5 bits de parada não são suportados</translation>
    </message>
    <message>
        <source>low latency not offered (%1)</source>
        <translation>baixa latência não oferecida (%1)</translation>
    </message>
    <message>
        <source>low latency already on</source>
        <translation>baixa latência já ativada</translation>
    </message>
    <message>
        <source>low latency refused (%1)</source>
        <translation>baixa latência recusada (%1)</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>baixa latência ativada</translation>
    </message>
    <message>
        <source>%1 is named twice; give each port once</source>
        <translation>%1 foi informada duas vezes; informe cada porta uma só vez</translation>
    </message>
    <message>
        <source>%1 and %2 are the same device (%3); give each port once</source>
        <translation>%1 e %2 são o mesmo dispositivo (%3); informe cada porta uma só vez</translation>
    </message>
    <message>
        <source>ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager keeps it off)</source>
        <translation>ModemManager sonda portas seriais novas em busca de modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager o mantém desligado)</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty (if no braille display is used here)</source>
        <translation>brltty toma adaptadores USB-serial por displays braille: sudo apt-get remove brltty (se nenhum display braille for usado aqui)</translation>
    </message>
    <message>
        <source>Upgrading a Quorvel&apos;s firmware</source>
        <translation>Atualizando o firmware de um Quorvel</translation>
    </message>
    <message>
        <source>no system bus (%1): the machine may sleep during the upgrade</source>
        <translation>sem barramento do sistema (%1): o computador pode entrar em suspensão durante a atualização</translation>
    </message>
    <message>
        <source>the system bus passes no file descriptors: the machine may sleep during the upgrade</source>
        <translation>o barramento do sistema não repassa descritores de arquivo: o computador pode entrar em suspensão durante a atualização</translation>
    </message>
    <message>
        <source>logind does not hold off sleep (%1): the machine may sleep during the upgrade</source>
        <translation>o logind não impede a suspensão (%1): o computador pode entrar em suspensão durante a atualização</translation>
    </message>
    <message>
        <source>logind gave no lock: the machine may sleep during the upgrade</source>
        <translation>o logind não forneceu a trava: o computador pode entrar em suspensão durante a atualização</translation>
    </message>
    <message>
        <source>logind holds off sleep until the upgrade ends</source>
        <translation>o logind impede a suspensão até a atualização terminar</translation>
    </message>
    <message>
        <source>the system bus (%1) does not answer: the machine may sleep during the upgrade</source>
        <translation>o barramento do sistema (%1) não responde: o computador pode entrar em suspensão durante a atualização</translation>
    </message>
    <message>
        <source>the system bus (%1) is not on a local socket: the machine may sleep during the upgrade</source>
        <translation>o barramento do sistema (%1) não está em um socket local: o computador pode entrar em suspensão durante a atualização</translation>
    </message>
    <message>
        <source>it closed the connection at once</source>
        <translation>ele fechou a conexão imediatamente</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard</source>
        <translation>Assistente de Atualização do Quorvel</translation>
    </message>
    <message>
        <source>Frees the COM numbers kept for ports that are not plugged in</source>
        <extracomment>What a screen reader says of the Forget Unplugged button.</extracomment>
        <translation>Libera os números COM reservados para portas que não estão conectadas</translation>
    </message>
    <message>
        <source>looking…</source>
        <translation>procurando…</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard V1.0</source>
        <translation>Assistente de Atualização do Quorvel V1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2.</source>
        <translation>Não é possível abrir o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Falha na impressão: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Não foi possível iniciar a impressora.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Não foi possível imprimir a página.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Não há uma impressora padrão.</translation>
    </message>
    <message>
        <source>no temporary folder for the PDF (%1)</source>
        <translation>nenhuma pasta temporária para o PDF (%1)</translation>
    </message>
    <message>
        <source>the PDF could not be made in full in %1</source>
        <translation>não foi possível criar o PDF por completo em %1</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>Só é possível abrir um arquivo.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <extracomment>After an error in what the program was given, on a line of its own.</extracomment>
        <translation>Tente --help.</translation>
    </message>
    <message>
        <source>Follow these steps to upgrade your Quorvel’s firmware.  You can only upgrade one Quorvel at a time.</source>
        <extracomment>The instructions page, line by line: the heading, drawn in blue. Quorvel is the device&apos;s name; Quorvel Remote Software is a program&apos;s name.</extracomment>
        <translation>Siga estes passos para atualizar o firmware do seu Quorvel.  Você só pode atualizar um Quorvel por vez.</translation>
    </message>
    <message>
        <source>1.   Go to %1 and choose Quorvel-Firmware Upgrades.</source>
        <extracomment>A step of the page: keep the number, its full stop and the three spaces after it. %1 is the address of the maker&apos;s download page; &quot;Quorvel-Firmware Upgrades&quot; is the name of a page there.</extracomment>
        <translation>1.   Acesse %1 e escolha Quorvel-Firmware Upgrades.</translation>
    </message>
    <message>
        <source>      Follow the instructions and download the latest Quorvel firmware. Note where you save the file.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front.</extracomment>
        <translation>      Siga as instruções e baixe o firmware mais recente do Quorvel. Anote onde você salvar o arquivo.</translation>
    </message>
    <message>
        <source>2.   Save your Quorvel programs to your PC.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>2.   Salve os seus programas do Quorvel no seu PC.</translation>
    </message>
    <message>
        <source>      You can do this using the Upload function in Quorvel Remote Software.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front. Upload is a function of Quorvel Remote Software, as that program names it.</extracomment>
        <translation>      Você pode fazer isso com a função Upload do Quorvel Remote Software.</translation>
    </message>
    <message>
        <source>3.   Power off and disconnect all audio cables from the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>3.   Desligue o Quorvel e desconecte dele todos os cabos de áudio.</translation>
    </message>
    <message>
        <source>4.   Connect an RS232 serial cable from the Quorvel to your computer’s serial port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>4.   Conecte um cabo serial RS232 do Quorvel à porta serial do seu computador.</translation>
    </message>
    <message>
        <source>5.   Choose &lt;Setup-ComPort&gt; from the menus above, and select your com port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;Setup-ComPort&gt; names the menu Setup and its item ComPort: write them as the menus are translated, between &lt; and &gt;.</extracomment>
        <translation>5.   Escolha &lt;Configurar-Porta COM&gt; nos menus acima e selecione a sua porta COM.</translation>
    </message>
    <message>
        <source>6.   Choose &lt;File-Upgrade&gt; from the menus above, and power on the Quorvel when prompted.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;File-Upgrade&gt; names the menu File and its item Upgrade, as translated.</extracomment>
        <translation>6.   Escolha &lt;Arquivo-Atualizar&gt; nos menus acima e ligue o Quorvel quando for solicitado.</translation>
    </message>
    <message>
        <source>7.   The transfer progress window will open showing the progress of the upgrade.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>7.   A janela de transferência será aberta, mostrando o progresso da atualização.</translation>
    </message>
    <message>
        <source>8.   When transfer is over click OK to complete the process.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. OK is the result box&apos;s button, as Qt names it in the language.</extracomment>
        <translation>8.   Quando a transferência terminar, clique em OK para concluir o processo.</translation>
    </message>
    <message>
        <source>9.   Cycle the power off then on and check for normal operation of the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>9.   Desligue e ligue o Quorvel de novo e verifique se ele funciona normalmente.</translation>
    </message>
    <message>
        <source>      You are ready to go!</source>
        <extracomment>The page&apos;s last line: keep the six spaces in front.</extracomment>
        <translation>      Tudo pronto!</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>result</comment>
        <translation>intacto</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>units</comment>
        <translation>com falha</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>units</comment>
        <translation>intactas</translation>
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
            <numerusform>%1 em %n unidade</numerusform>
            <numerusform>%1 em todas as %n unidades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 of %n units: %3</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade failed&quot;); %2 of all %n units failed; %3: which, a list.</extracomment>
        <translation>
            <numerusform>%1 em %2 de %n unidade: %3</numerusform>
            <numerusform>%1 em %2 de %n unidades: %3</numerusform>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>&amp;ComPort</source>
        <extracomment>The item that chooses the serial port (COM1 to COM4).</extracomment>
        <translation>&amp;Porta COM</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Upgrade Wizard...</source>
        <extracomment>Quorvel Upgrade Wizard is the program&apos;s name, as its window title is translated.</extracomment>
        <translation>&amp;Sobre o Assistente de Atualização do Quorvel...</translation>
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
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Prints the instructions page on the default printer, without a dialog, and ends.</source>
        <translation>Imprime a página de instruções na impressora padrão, sem diálogo, e sai.</translation>
    </message>
    <message>
        <source>Writes the instructions page to a PDF file and ends.</source>
        <extracomment>&quot;file&quot; is what --print-to-pdf takes, in pelagor --help: &quot;--print-to-pdf &lt;file&gt;&quot;.</extracomment>
        <translation>Grava a página de instruções em um arquivo PDF e sai.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The wizard&apos;s one argument, in pelagor --help: its name, what it is, and how the usage line shows it.</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Starts with File, Upgrade, the upgrade file chosen in its folder.</source>
        <extracomment>&quot;image&quot; is what --upgrade takes, in pelagor --help. File, Upgrade names the menu and its item, as translated.</extracomment>
        <translation>Inicia com Arquivo, Atualizar, com o arquivo de atualização escolhido na pasta dele.</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagem</translation>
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
        <translation>Atualiza o firmware de um dispositivo Quorvel por uma porta serial.
Configurar, Porta COM oferece COM1 a COM4. Cada porta serial presente recebe um
número COM próprio quando é vista pela primeira vez, o menor livre (primeiro as
portas integradas, depois os adaptadores USB por entrada), e o mantém,
conectada ou não, até que você o esqueça (Esquecer portas desconectadas, ou
pelagor-cli --forget); um adaptador é reconhecido pelo número de série ou, sem
ele, pela entrada.
PELAGOR_COM1..PELAGOR_COM4, ou a configuração Ports/COM1..COM4, indicam em vez
disso um arquivo de dispositivo para uma COM. pelagor-cli --list-ports mostra
para onde cada uma aponta.</translation>
    </message>
    <message>
        <source>A file to open as the document (read only).</source>
        <translation>Um arquivo a abrir como documento (somente leitura).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[arquivo]</translation>
    </message>
    <message>
        <source>About Quorvel Upgrader</source>
        <extracomment>The About box&apos;s title; Quorvel Upgrader is the program&apos;s short name.</extracomment>
        <translation>Sobre o Atualizador do Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a dialog and takes its choice.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program Data Files (*.img)</source>
        <extracomment>The file dialog&apos;s one filter: its name, then the pattern, which must stay &quot;(*.img)&quot; as it is.</extracomment>
        <translation>Arquivos de dados do programa (*.img)</translation>
    </message>
    <message>
        <source>Quorvel Upgrader Update</source>
        <extracomment>The transfer window&apos;s title.</extracomment>
        <translation>Atualização do Quorvel</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The box around the transfer window&apos;s progress bar.</extracomment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <extracomment>The title of the dialog that Setup, ComPort opens.</extracomment>
        <translation>Configurar porta COM</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <extracomment>The box around COM1 to COM4 (names, which stay as they are).</extracomment>
        <translation>Portas COM</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a dialog and leaves everything as it was.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Forget Unplugged</source>
        <extracomment>The button that frees the COM numbers kept for ports that are not plugged in; other texts name it (&quot;then Forget Unplugged&quot;).</extracomment>
        <translation>&amp;Esquecer portas desconectadas</translation>
    </message>
</context>
</TS>
