<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cli</name>
    <message>
        <source>--port wants COM1..COM4 or a device path</source>
        <extracomment>An error in what pelagor-cli was given; options and COM1..COM4 stay as they are.</extracomment>
        <translation>--port erwartet COM1..COM4 oder einen Gerätepfad</translation>
    </message>
    <message>
        <source>%1: the ports are COM1 to COM4; give a device path for any other</source>
        <extracomment>%1 is the COM given (COM7).</extracomment>
        <translation>%1: Die Schnittstellen heißen COM1 bis COM4; geben Sie für jede andere einen Gerätepfad an</translation>
    </message>
    <message>
        <source>--forget wants COM1..COM4 or unplugged</source>
        <translation>--forget erwartet COM1..COM4 oder unplugged</translation>
    </message>
    <message>
        <source>Upgrades Quorvel devices from FILE.img over serial ports, one device on each port, all at once.
</source>
        <translation>Aktualisiert Quorvel-Geräte mit DATEI.img über serielle Schnittstellen, ein Gerät je Schnittstelle, alle zugleich.
</translation>
    </message>
    <message>
        <source>  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device path (default COM1);
                    give it again for each further device
</source>
        <translation>  -p, --port PORT   COM1..COM4 (wie im Assistenten) oder ein Gerätepfad (Vorgabe COM1);
                    für jedes weitere Gerät erneut angeben
</translation>
    </message>
    <message>
        <source>  --list-ports      list the serial ports (node, by-id and by-path names, USB ids, maker,
                    product, serial number, COM number) and where COM1..COM4 lead and
                    why, then exit; with --json as one JSON array
</source>
        <translation>  --list-ports      die seriellen Schnittstellen auflisten (Gerätedatei, by-id- und by-path-Namen,
                    USB-IDs, Hersteller, Produkt, Seriennummer, COM-Nummer) und wohin COM1..COM4
                    führen und warum, dann beenden; mit --json als ein JSON-Array
</translation>
    </message>
    <message>
        <source>  --forget COMn     free the COM number of a port that is not plugged in, then say where
                    COM1..COM4 lead; --forget unplugged frees every such number
</source>
        <translation>  --forget COMn     die COM-Nummer einer nicht angeschlossenen Schnittstelle freigeben, dann
                    zeigen, wohin COM1..COM4 führen; --forget unplugged gibt alle solchen frei
</translation>
    </message>
    <message>
        <source>  --trace           every frame sent and every byte received, in hex, on stderr
</source>
        <translation>  --trace           jeden gesendeten Rahmen und jedes empfangene Byte hexadezimal auf stderr
</translation>
    </message>
    <message>
        <source>  -q, --quiet       print only the final line (with several ports, the summary too)
</source>
        <translation>  -q, --quiet       nur die letzte Zeile ausgeben (bei mehreren Schnittstellen auch die Übersicht)
</translation>
    </message>
    <message>
        <source>  --json            JSON Lines on stdout instead of the text: start, status, progress,
                    warning, interrupted, result and summary events
</source>
        <translation>  --json            JSON Lines auf stdout statt des Textes: Ereignisse start, status, progress,
                    warning, interrupted, result und summary
</translation>
    </message>
    <message>
        <source>  --no-history      do not add this upgrade to the upgrade history
</source>
        <translation>  --no-history      diese Aktualisierung nicht in den Verlauf aufnehmen
</translation>
    </message>
    <message>
        <source>  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;
                    0 runs the ticks back to back, for tests
</source>
        <translation>  --tick-ms N       Taktzeit in Millisekunden, 0..1000 (Vorgabe 10); jede Wartezeit richtet sich
                    danach; 0 lässt die Takte ohne Pause laufen, für Tests
</translation>
    </message>
    <message>
        <source>  -h, --help        this text
</source>
        <translation>  -h, --help        dieser Text
</translation>
    </message>
    <message>
        <source>  -V, --version     the program&apos;s version
</source>
        <translation>  -V, --version     die Version des Programms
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
        <translation>COM-Nummern: Jede serielle Schnittstelle erhält beim ersten Erkennen die niedrigste freie von
COM1..COM4 (eingebaute zuerst, dann USB-Adapter nach Buchse) und behält sie, angeschlossen oder
nicht, bis Sie sie vergessen; ein Adapter wird an seiner Seriennummer erkannt, ohne eine an
seiner Buchse. Solange alle vier vergeben sind, erhält eine neue Schnittstelle keine.
PELAGOR_COMn, sonst die Einstellung Ports/COMn, nennt stattdessen eine Gerätedatei für COMn.
Ein COM, das zu keiner Schnittstelle führt, schlägt sofort fehl (Exit-Status 4).
</translation>
    </message>
    <message>
        <source>--tick-ms wants a whole number of milliseconds, 0 to %1</source>
        <translation>--tick-ms erwartet eine ganze Zahl von Millisekunden, 0 bis %1</translation>
    </message>
    <message>
        <source>--history takes one number of entries at most</source>
        <translation>--history nimmt höchstens eine Anzahl von Einträgen</translation>
    </message>
    <message>
        <source>--history wants a number of entries, 1 or more</source>
        <translation>--history erwartet eine Anzahl von Einträgen, 1 oder mehr</translation>
    </message>
    <message>
        <source>no upgrade file given</source>
        <translation>keine Aktualisierungsdatei angegeben</translation>
    </message>
    <message>
        <source>--list-ports, --history, --inspect and --forget each go alone</source>
        <translation>--list-ports, --history, --inspect und --forget gehen nur jeweils allein</translation>
    </message>
    <message numerus="yes">
        <source>one upgrade file at a time (got %n)</source>
        <extracomment>%n upgrade files were given.</extracomment>
        <translation>
            <numerusform>immer nur eine Aktualisierungsdatei (angegeben: %n)</numerusform>
            <numerusform>immer nur eine Aktualisierungsdatei (angegeben: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: pelagor-cli [options] FILE.img
       pelagor-cli --inspect FILE.img
       pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</source>
        <extracomment>pelagor-cli --help, its first lines: keep the command lines as they are, except the words in capitals (FILE, PORT, N, TIME) if wanted.</extracomment>
        <translation>Aufruf: pelagor-cli [Optionen] DATEI.img
        pelagor-cli --inspect DATEI.img
        pelagor-cli --history [N] [--since ZEIT] [--until ZEIT] [--ok|--failed] [--csv|--summary]
</translation>
    </message>
    <message>
        <source>  --unit LABEL      the unit on the port given just before (with no -p, on COM1): its label
                    or serial number, for the record
</source>
        <translation>  --unit LABEL      das Gerät an der zuvor genannten Schnittstelle (ohne -p an COM1): seine
                    Bezeichnung oder Seriennummer, für das Protokoll
</translation>
    </message>
    <message>
        <source>  --station NAME    the bench&apos;s name for the record (default: the setting Bench/Station)
</source>
        <translation>  --station NAME    der Name des Arbeitsplatzes für das Protokoll (Vorgabe: die Einstellung Bench/Station)
</translation>
    </message>
    <message>
        <source>  --operator NAME   who runs the bench, for the record
</source>
        <translation>  --operator NAME   wer den Arbeitsplatz bedient, für das Protokoll
</translation>
    </message>
    <message>
        <source>  --no-journal      do not send this upgrade&apos;s record to the system journal
</source>
        <translation>  --no-journal      das Protokoll dieser Aktualisierung nicht an das Systemjournal senden
</translation>
    </message>
    <message>
        <source>  --history [N]     print the last N entries of the upgrade history (default 20), then exit;
                    with --since or --until, or --summary, every entry unless N is given
</source>
        <translation>  --history [N]     die letzten N Einträge des Verlaufs ausgeben (Vorgabe 20), dann beenden;
                    mit --since oder --until oder --summary jeden Eintrag, außer N ist angegeben
</translation>
    </message>
    <message>
        <source>  --since TIME      --history from TIME on (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</source>
        <translation>  --since ZEIT      --history ab ZEIT (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</translation>
    </message>
    <message>
        <source>  --until TIME      --history up to TIME
</source>
        <translation>  --until ZEIT      --history bis ZEIT
</translation>
    </message>
    <message>
        <source>  --ok              --history of the upgrades that went well
</source>
        <translation>  --ok              --history der Aktualisierungen, die gelungen sind
</translation>
    </message>
    <message>
        <source>  --failed          --history of those that failed, blocks written or untouched
</source>
        <translation>  --failed          --history der fehlgeschlagenen, mit geschriebenen Blöcken oder unberührt
</translation>
    </message>
    <message>
        <source>  --csv             --history as CSV, for a spreadsheet
</source>
        <translation>  --csv             --history als CSV, für eine Tabellenkalkulation
</translation>
    </message>
    <message>
        <source>  --summary         --history as a summary per image: OK, failed after blocks were written,
                    failed with nothing written (untouched), and the times
</source>
        <translation>  --summary         --history als Übersicht je Abbild: erfolgreich, fehlgeschlagen nach geschriebenen
                    Blöcken, fehlgeschlagen ohne Schreiben (unberührt), und die Zeiten
</translation>
    </message>
    <message>
        <source>--unit goes after the -p of the port its unit is on</source>
        <translation>--unit gehört hinter das -p der Schnittstelle, an der das Gerät ist</translation>
    </message>
    <message>
        <source>--unit wants the unit&apos;s label or serial number</source>
        <translation>--unit erwartet die Bezeichnung oder Seriennummer des Geräts</translation>
    </message>
    <message>
        <source>%1 has two units (%2 and %3); give one --unit after each -p</source>
        <extracomment>%1 is a port; %2 and %3 the two units given for it.</extracomment>
        <translation>%1 hat zwei Geräte (%2 und %3); geben Sie nach jedem -p ein --unit an</translation>
    </message>
    <message>
        <source>--station and --operator want a name</source>
        <translation>--station und --operator erwarten einen Namen</translation>
    </message>
    <message>
        <source>--since, --until, --ok, --failed, --csv and --summary go with --history</source>
        <translation>--since, --until, --ok, --failed, --csv und --summary gehören zu --history</translation>
    </message>
    <message>
        <source>--unit, --station and --operator go with an upgrade</source>
        <translation>--unit, --station und --operator gehören zu einer Aktualisierung</translation>
    </message>
    <message>
        <source>--%1 wants a time: today, yesterday, now, a date (2024-03-01) or a date and time (2024-03-01 14:30)</source>
        <extracomment>%1 is since or until; today, yesterday, now and the dates&apos; forms are what the option takes: keep them.</extracomment>
        <translation>--%1 erwartet eine Zeit: today, yesterday, now, ein Datum (2024-03-01) oder Datum und Uhrzeit (2024-03-01 14:30)</translation>
    </message>
    <message>
        <source>--ok and --failed go alone</source>
        <translation>--ok und --failed gehen nur jeweils allein</translation>
    </message>
    <message>
        <source>--csv and --json go alone</source>
        <translation>--csv und --json gehen nur jeweils allein</translation>
    </message>
    <message>
        <source>  --inspect         print what FILE.img would send (size, handshake byte, SHA-256s) and
                    warn where it does not look like an upgrade file; sends nothing
</source>
        <translation>  --inspect         ausgeben, was DATEI.img senden würde (Größe, Handshake-Byte, SHA-256-Summen),
                    und warnen, wo sie nicht wie eine Aktualisierungsdatei aussieht; sendet nichts
</translation>
    </message>
    <message>
        <source>  --sha256 HEX      refuse FILE.img unless its SHA-256, of the whole file as sha256sum
                    prints it, is HEX; FILE.img.sha256 beside it, when there is one, is
                    checked the same way; a refused file opens no port (exit status 3)
</source>
        <translation>  --sha256 HEX      DATEI.img ablehnen, außer ihre SHA-256 (der ganzen Datei, wie sha256sum sie
                    ausgibt) ist HEX; eine DATEI.img.sha256 daneben wird ebenso geprüft;
                    eine abgelehnte Datei öffnet keine Schnittstelle (Exit-Status 3)
</translation>
    </message>
    <message>
        <source>  --repeat          unit after unit: once a unit&apos;s upgrade has ended, each port waits for
                    the next unit&apos;s start byte, for as long as it takes, until Ctrl+C
</source>
        <translation>  --repeat          Gerät für Gerät: nach dem Ende einer Aktualisierung wartet jede Schnittstelle
                    auf das Startbyte des nächsten Geräts, so lange es dauert, bis Strg+C
</translation>
    </message>
    <message>
        <source>  --bell            ring the terminal&apos;s bell at each result
</source>
        <translation>  --bell            bei jedem Ergebnis die Glocke des Terminals läuten
</translation>
    </message>
    <message>
        <source>exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any port), 2 usage error,
3 upgrade file cannot be opened or is not the one pinned, 4 port unavailable (not a single
port could be opened), 130 interrupted (with --repeat, how it ends: whatever the units&apos;
results, which the summary counts)
</source>
        <translation>Exit-Status: 0 Aktualisierung erfolgreich (an jeder Schnittstelle), 1 Aktualisierung fehlgeschlagen
(an irgendeiner), 2 Bedienfehler, 3 Aktualisierungsdatei nicht lesbar oder nicht die festgelegte,
4 Schnittstelle nicht verfügbar (keine einzige ließ sich öffnen), 130 abgebrochen (mit --repeat
das übliche Ende, welche Ergebnisse die Geräte auch hatten; die Übersicht zählt sie)
</translation>
    </message>
    <message>
        <source>--unit names one unit, and --repeat upgrades one after another on each port: leave --unit out</source>
        <translation>--unit nennt ein Gerät, und --repeat aktualisiert an jeder Schnittstelle eines nach dem anderen: lassen Sie --unit weg</translation>
    </message>
    <message>
        <source>--sha256 wants the upgrade file&apos;s SHA-256 once: 64 hex digits, as sha256sum prints them</source>
        <translation>--sha256 erwartet die SHA-256 der Aktualisierungsdatei einmal: 64 Hexadezimalziffern, wie sha256sum sie ausgibt</translation>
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
        <source>Please turn device power ON.....</source>
        <extracomment>The transfer window&apos;s status line while it waits for the device to be switched on.</extracomment>
        <translation>Bitte schalten Sie das Gerät jetzt EIN.....</translation>
    </message>
    <message>
        <source>Programming %1%</source>
        <extracomment>The status line while blocks go out; %1 is how far it has come, 0 to 99, and &quot;%&quot; the percent sign.</extracomment>
        <translation>Programmierung %1 %</translation>
    </message>
    <message>
        <source>Upgrade Complete</source>
        <extracomment>The status line once the device has taken the last block.</extracomment>
        <translation>Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK</source>
        <extracomment>How an upgrade ended: the result box&apos;s text and the command line&apos;s last line. Quorvel is the device&apos;s name.</extracomment>
        <translation>Quorvel-Aktualisierung erfolgreich</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed</source>
        <translation>Quorvel-Aktualisierung fehlgeschlagen</translation>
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
        <translation>fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>all %n blocks acknowledged</source>
        <extracomment>Why a transfer ended: it worked.</extracomment>
        <translation>
            <numerusform>%n Block bestätigt</numerusform>
            <numerusform>alle %n Blöcke bestätigt</numerusform>
        </translation>
    </message>
    <message>
        <source>no acknowledgement of the handshake within %1 s</source>
        <extracomment>%1 is a number of seconds (&quot;s&quot;).</extracomment>
        <translation>keine Bestätigung des Handshakes innerhalb von %1 s</translation>
    </message>
    <message numerus="yes">
        <source>no acknowledgement for block %1 of %n within %2 s</source>
        <extracomment>Block %1 of all %n blocks went unanswered for %2 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>keine Bestätigung für Block %1 von %n innerhalb von %2 s</numerusform>
            <numerusform>keine Bestätigung für Block %1 von %n innerhalb von %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the port has gone (cable pulled or device hung up) after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>die Schnittstelle ist weg (Kabel gezogen oder Gerät aufgelegt) nach %1 von %n Block</numerusform>
            <numerusform>die Schnittstelle ist weg (Kabel gezogen oder Gerät aufgelegt) nach %1 von %n Blöcken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped by the user after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>vom Benutzer abgebrochen nach %1 von %n Block</numerusform>
            <numerusform>vom Benutzer abgebrochen nach %1 von %n Blöcken</numerusform>
        </translation>
    </message>
    <message>
        <source>the port could not be opened; nothing was sent</source>
        <translation>die Schnittstelle ließ sich nicht öffnen; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <extracomment>%1 is why the transfer ended (&quot;no start byte from the device ...&quot;).</extracomment>
        <translation>Ursache: %1</translation>
    </message>
    <message>
        <source>The port has gone: %1</source>
        <extracomment>%1 names the port: &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot; or a path.</extracomment>
        <translation>Die Schnittstelle ist weg: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>In front of something the user should know that does not stop the upgrade; %1 is that text.</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Cannot find upgrade file</source>
        <extracomment>The headline of the box when the chosen upgrade file cannot be read.</extracomment>
        <translation>Aktualisierungsdatei nicht gefunden</translation>
    </message>
    <message>
        <source>Selected COM port unavailable</source>
        <extracomment>The headline when the port cannot be opened (&quot;COM port&quot; as in Setup, ComPort).</extracomment>
        <translation>Die gewählte COM-Schnittstelle ist nicht verfügbar</translation>
    </message>
    <message>
        <source>%1: no such device (%2)</source>
        <translation>%1: kein solches Gerät (%2)</translation>
    </message>
    <message>
        <source>%1: in use by %2; let it finish or end it, then try again</source>
        <translation>%1: belegt von %2; lassen Sie es zu Ende kommen oder beenden Sie es, dann versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1: in use: the lock file %2 holds it; remove that file if no program uses the port, then try again</source>
        <translation>%1: belegt: die Sperrdatei %2 hält sie; löschen Sie diese Datei, wenn kein Programm die Schnittstelle benutzt, dann versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1: in use (%2)</source>
        <translation>%1: belegt (%2)</translation>
    </message>
    <message>
        <source>%1: the line settings could not be applied (%2)</source>
        <translation>%1: die Leitungseinstellungen ließen sich nicht setzen (%2)</translation>
    </message>
    <message>
        <source>%1: permission denied; the device belongs to the group %2: join it (sudo adduser $USER %2), then log in again</source>
        <translation>%1: Zugriff verweigert; das Gerät gehört der Gruppe %2: treten Sie ihr bei (sudo adduser $USER %2) und melden Sie sich neu an</translation>
    </message>
    <message>
        <source>%1: permission denied; you joined the group %2, which the device belongs to, after this login started: log out and in again (or start a new login shell: su - $USER), then try again</source>
        <translation>%1: Zugriff verweigert; Sie sind der Gruppe %2, der das Gerät gehört, erst nach Beginn dieser Anmeldung beigetreten: melden Sie sich ab und wieder an (oder starten Sie eine neue Anmelde-Shell: su - $USER), dann versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1: permission denied; you need read and write access to the device</source>
        <translation>%1: Zugriff verweigert; Sie brauchen Lese- und Schreibzugriff auf das Gerät</translation>
    </message>
    <message>
        <source>%1 is also open in %2, which may take the device&apos;s replies</source>
        <translation>%1 ist auch in %2 geöffnet, das die Antworten des Geräts abfangen kann</translation>
    </message>
    <message>
        <source>this is the terminal %1 runs in, not a serial port</source>
        <translation>das ist das Terminal, in dem %1 läuft, keine serielle Schnittstelle</translation>
    </message>
    <message>
        <source>%1 is the system console: kernel messages or a login prompt on it may disturb the upgrade</source>
        <translation>%1 ist die Systemkonsole: Kernel-Meldungen oder eine Anmeldeaufforderung darauf können die Aktualisierung stören</translation>
    </message>
    <message>
        <source>%1 is the system console and is given no COM number</source>
        <translation>%1 ist die Systemkonsole und erhält keine COM-Nummer</translation>
    </message>
    <message>
        <source>the upgrade history cannot be written (%1: %2)</source>
        <translation>der Verlauf der Aktualisierungen lässt sich nicht schreiben (%1: %2)</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the file was cut short while it was read</source>
        <translation>die Datei wurde beim Lesen kürzer</translation>
    </message>
    <message>
        <source>the file changed while it was read (it was written to meanwhile); try again once it has been written in full</source>
        <translation>die Datei hat sich beim Lesen geändert (sie wurde inzwischen beschrieben); versuchen Sie es erneut, wenn sie vollständig geschrieben ist</translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake byte is 00</source>
        <extracomment>%1 bytes long instead of %2 (the full size); the handshake characters are the file&apos;s last two, and 00 is a byte in hex.</extracomment>
        <translation>
            <numerusform>die Aktualisierungsdatei ist %1 Byte groß, nicht %2: sie hat keine Handshake-Zeichen, und das Handshake-Byte ist 00</numerusform>
            <numerusform>die Aktualisierungsdatei ist %1 Byte groß, nicht %2: sie hat keine Handshake-Zeichen, und das Handshake-Byte ist 00</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2</source>
        <extracomment>%1 bytes long instead of %2 (the full size).</extracomment>
        <translation>
            <numerusform>die Aktualisierungsdatei ist %1 Byte groß, nicht %2</numerusform>
            <numerusform>die Aktualisierungsdatei ist %1 Byte groß, nicht %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex digits; the handshake byte is %5</source>
        <extracomment>%1 and %2: where the two characters stand in the file; %3 %4: the bytes found there, in hex; %5: the handshake byte that follows, in hex.</extracomment>
        <translation>die Handshake-Zeichen (Bytes %1 und %2 der Datei: hexadezimal %3 %4) sind nicht beide Hexadezimalziffern; das Handshake-Byte ist %5</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <extracomment>Two bytes, in hex: &quot;bytes 00 1F&quot;.</extracomment>
        <translation>Bytes %1</translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes; %3: the handshake byte, in hex; %n: how many ports it is sent to at once.</extracomment>
        <translation>
            <numerusform>Aktualisierungsdatei %1: %2 Bytes, Handshake-Byte %3; %n Schnittstelle</numerusform>
            <numerusform>Aktualisierungsdatei %1: %2 Bytes, Handshake-Byte %3; %n Schnittstellen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>none in the file, byte %1</source>
        <translation>keine in der Datei, Byte %1</translation>
    </message>
    <message>
        <source>%1, byte %2</source>
        <translation>%1, Byte %2</translation>
    </message>
    <message>
        <source>%1 (the %2 bytes sent)</source>
        <translation>%1 (der %2 gesendeten Bytes)</translation>
    </message>
    <message>
        <source>Upgrade with this file anyway?</source>
        <translation>Trotzdem mit dieser Datei aktualisieren?</translation>
    </message>
    <message>
        <source>only part of the entry was written</source>
        <translation>der Eintrag wurde nur zum Teil geschrieben</translation>
    </message>
    <message>
        <source>the upgrade history cannot be read (%1: %2)</source>
        <translation>der Verlauf der Aktualisierungen lässt sich nicht lesen (%1: %2)</translation>
    </message>
    <message>
        <source>No upgrades in the history yet (%1)</source>
        <translation>Noch keine Aktualisierungen im Verlauf (%1)</translation>
    </message>
    <message>
        <source>time (UTC)</source>
        <comment>column</comment>
        <extracomment>The columns of pelagor-cli --history: short words, as a table&apos;s heading.</extracomment>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>program</source>
        <comment>column</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>port</source>
        <comment>column</comment>
        <extracomment>The columns of the table after a run over several ports.</extracomment>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>device</source>
        <comment>column</comment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>file</source>
        <comment>column</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>result</source>
        <comment>column</comment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>cause</source>
        <comment>column</comment>
        <translation>Ursache</translation>
    </message>
    <message>
        <source>blocks</source>
        <comment>column</comment>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>column</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>Under the transfer window&apos;s bar and on the command line: the port written to, &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot;.</extracomment>
        <translation>Schnittstelle %1</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <extracomment>The progress line of pelagor-cli: block %1 of %2, %1 padded to three characters.</extracomment>
        <translation>Block %1 von %2</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <extracomment>%1 is a time (&quot;1:05.3&quot;), on the progress line.</extracomment>
        <translation>noch etwa %1</translation>
    </message>
    <message>
        <source>power on</source>
        <extracomment>What a device is at, in the command line&apos;s line for each port: waiting to be switched on, the handshake, sending blocks.</extracomment>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>handshake</source>
        <translation>Handshake</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>unavailable</source>
        <comment>result</comment>
        <extracomment>A port&apos;s result in the table after a run over several ports: it could not be opened; the user stopped the run.</extracomment>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>stopped</source>
        <comment>result</comment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>time</source>
        <comment>column</comment>
        <translation>Zeit</translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade OK on all %n devices</source>
        <translation>
            <numerusform>Quorvel-Aktualisierung auf %n Gerät erfolgreich</numerusform>
            <numerusform>Quorvel-Aktualisierung auf allen %n Geräten erfolgreich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade failed on %1 of %n devices: %2</source>
        <extracomment>%1 of all %n devices failed; %2: the ports they are on, a list.</extracomment>
        <translation>
            <numerusform>Quorvel-Aktualisierung auf %1 von %n Gerät fehlgeschlagen: %2</numerusform>
            <numerusform>Quorvel-Aktualisierung auf %1 von %n Geräten fehlgeschlagen: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>built-in serial port, %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>eingebaute serielle Schnittstelle, %1</translation>
    </message>
    <message>
        <source>USB serial adapter %1:%2</source>
        <extracomment>An adapter that names no product: its vendor and product ids, in hex.</extracomment>
        <translation>USB-Seriell-Adapter %1:%2</translation>
    </message>
    <message>
        <source>%1, the system console</source>
        <extracomment>%1 describes a port: &quot;built-in serial port, ttyS0&quot;.</extracomment>
        <translation>%1, die Systemkonsole</translation>
    </message>
    <message>
        <source>by the socket it is plugged into, as another adapter has its serial number</source>
        <extracomment>How a port is known from one plugging to the next, after &quot;known&quot;: &quot;known by its serial number&quot;.</extracomment>
        <translation>an der Buchse, an der er steckt, da ein anderer Adapter dieselbe Seriennummer hat</translation>
    </message>
    <message>
        <source>by its serial number</source>
        <translation>an seiner Seriennummer</translation>
    </message>
    <message>
        <source>by the socket it is plugged into</source>
        <translation>an der Buchse, an der er steckt</translation>
    </message>
    <message>
        <source>by its node</source>
        <translation>an seiner Gerätedatei</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>A program that has the port open: its name, and its process id.</extracomment>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>unbekanntes Programm</translation>
    </message>
    <message>
        <source>%1, set by %2</source>
        <extracomment>Where a COM leads: %1 is a device path, %2 the variable that names it (PELAGOR_COM1); &quot;not there&quot;: nothing is at that path now.</extracomment>
        <translation>%1, festgelegt durch %2</translation>
    </message>
    <message>
        <source>%1, set by %2, not there</source>
        <translation>%1, festgelegt durch %2, nicht vorhanden</translation>
    </message>
    <message>
        <source>%1, set in the settings</source>
        <extracomment>Where a COM leads: %1 is a device path named in the settings.</extracomment>
        <translation>%1, festgelegt in den Einstellungen</translation>
    </message>
    <message>
        <source>%1, set in the settings, not there</source>
        <translation>%1, festgelegt in den Einstellungen, nicht vorhanden</translation>
    </message>
    <message>
        <source>not known: %1</source>
        <extracomment>Where a COM leads cannot be known; %1 says why.</extracomment>
        <translation>unbekannt: %1</translation>
    </message>
    <message>
        <source>nothing plugged in</source>
        <extracomment>Beside a COM: no port is there for it.</extracomment>
        <translation>nichts angeschlossen</translation>
    </message>
    <message>
        <source>set by %1</source>
        <extracomment>Where a COM comes from: a variable, PELAGOR_COM1.</extracomment>
        <translation>festgelegt durch %1</translation>
    </message>
    <message>
        <source>set in the settings, %1</source>
        <extracomment>%1 names the setting: Ports/COM1.</extracomment>
        <translation>festgelegt in den Einstellungen, %1</translation>
    </message>
    <message>
        <source>given to the adapter %1, known %2: %3</source>
        <extracomment>%1: the adapter (&quot;FT232R USB UART, FTDI&quot;); %2: how it is known (&quot;by its serial number&quot;); %3: what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>vergeben an den Adapter %1, erkannt %2: %3</translation>
    </message>
    <message>
        <source>given to the built-in serial port %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>vergeben an die eingebaute serielle Schnittstelle %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1</source>
        <extracomment>The number is kept for a port that is not plugged in; %1 is what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>nichts angeschlossen; aufgehoben für %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1 (%2)</source>
        <extracomment>%1: the port (&quot;USB Serial&quot;); %2: what it is known by.</extracomment>
        <translation>nichts angeschlossen; aufgehoben für %1 (%2)</translation>
    </message>
    <message>
        <source>is not one of COM1 to COM4</source>
        <extracomment>After a port&apos;s name, as the user gave it: &quot;COM7 is not one of COM1 to COM4&quot;. COM1 to COM4 are names: keep them.</extracomment>
        <translation>ist keine von COM1 bis COM4</translation>
    </message>
    <message>
        <source>cannot be looked up: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 cannot be looked up: ...&quot;; %1 says why.</extracomment>
        <translation>lässt sich nicht nachschlagen: %1</translation>
    </message>
    <message>
        <source>leads to no port now; the COM numbers that do: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 leads to no port now; ...&quot;; %1 lists the COMs that lead somewhere.</extracomment>
        <translation>führt jetzt zu keiner Schnittstelle; diese COM-Nummern schon: %1</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that do: %2</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: the COMs that lead somewhere.</extracomment>
        <translation>führt jetzt zu keiner Schnittstelle (sie ist für %1 aufgehoben, das nicht angeschlossen ist); diese COM-Nummern schon: %2</translation>
    </message>
    <message>
        <source>leads to no port now; no COM number does: plug in a serial adapter, or name a port with %1 or the setting %2</source>
        <extracomment>After a COM&apos;s name; %1: a variable (PELAGOR_COM2); %2: a setting (Ports/COM2): names, keep them.</extracomment>
        <translation>führt jetzt zu keiner Schnittstelle, und keine COM-Nummer tut es: schließen Sie einen seriellen Adapter an oder nennen Sie eine Schnittstelle mit %1 oder der Einstellung %2</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); no COM number does: plug in a serial adapter, or name a port with %2 or the setting %3</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: a variable; %3: a setting.</extracomment>
        <translation>führt jetzt zu keiner Schnittstelle (sie ist für %1 aufgehoben, das nicht angeschlossen ist), und keine COM-Nummer tut es: schließen Sie einen seriellen Adapter an oder nennen Sie eine Schnittstelle mit %2 oder der Einstellung %3</translation>
    </message>
    <message>
        <source>%1, not plugged in</source>
        <extracomment>Beside a COM: the port its number is kept for (%1, &quot;USB Serial&quot;), not plugged in; or reached now through another COM, %2.</extracomment>
        <translation>%1, nicht angeschlossen</translation>
    </message>
    <message>
        <source>%1, which %2 leads to now</source>
        <translation>%1, zu dem jetzt %2 führt</translation>
    </message>
    <message>
        <source>kept for %1 (%2), which %3 leads to now</source>
        <extracomment>%1: the port; %2: what it is known by; %3: the other COM.</extracomment>
        <translation>aufgehoben für %1 (%2), zu dem jetzt %3 führt</translation>
    </message>
    <message>
        <source>leads to no port now: the port it is kept for, %1, is reached as %2 now</source>
        <extracomment>After a COM&apos;s name; %1: the port; %2: the COM that leads to it now.</extracomment>
        <translation>führt jetzt zu keiner Schnittstelle: die Schnittstelle, für die sie aufgehoben ist, %1, ist jetzt als %2 erreichbar</translation>
    </message>
    <message>
        <source>%1, interface %2</source>
        <extracomment>One port of an adapter with several: &quot;Dual RS232-HS, FTDI, interface 1&quot;.</extracomment>
        <translation>%1, Schnittstelle %2</translation>
    </message>
    <message>
        <source>Waiting for a COM number (unplug a port, then Forget Unplugged): %1</source>
        <extracomment>In the Setup dialog; Forget Unplugged is its button&apos;s name: write it as that button is translated. %1 lists the waiting ports.</extracomment>
        <translation>Warten auf eine COM-Nummer (ziehen Sie eine Schnittstelle ab, dann „Nicht angeschlossene vergessen“): %1</translation>
    </message>
    <message>
        <source>%1 is free again; it was kept for %2</source>
        <extracomment>What forgetting a COM number came to; %1 is the COM, %2 the port it was kept for.</extracomment>
        <translation>%1 ist wieder frei; sie war für %2 aufgehoben</translation>
    </message>
    <message>
        <source>%1 is kept for no port</source>
        <translation>%1 ist für keine Schnittstelle aufgehoben</translation>
    </message>
    <message>
        <source>%1 stays: its port (%2) is plugged in; unplug it to forget its number</source>
        <extracomment>%1: the COM; %2: its port, which is plugged in.</extracomment>
        <translation>%1 bleibt: ihre Schnittstelle (%2) ist angeschlossen; ziehen Sie sie ab, um ihre Nummer zu vergessen</translation>
    </message>
    <message>
        <source>no COM number is kept for a port that is not plugged in</source>
        <translation>keine COM-Nummer ist für eine nicht angeschlossene Schnittstelle aufgehoben</translation>
    </message>
    <message>
        <source>leads to no port now, not to what Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <extracomment>After the COM&apos;s label; Setup, ComPort names the menus: write them as translated. %1 is what the dialog showed beside that COM.</extracomment>
        <translation>führt jetzt zu keiner Schnittstelle, nicht zu dem, was Einstellungen, Schnittstelle beim Auswählen dafür zeigte (%1); es wurde nichts gesendet: wählen Sie die Schnittstelle erneut</translation>
    </message>
    <message>
        <source>is another port now than Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <translation>ist jetzt eine andere Schnittstelle, als Einstellungen, Schnittstelle beim Auswählen dafür zeigte (%1); es wurde nichts gesendet: wählen Sie die Schnittstelle erneut</translation>
    </message>
    <message>
        <source>the COM numbers cannot be kept (%1); they hold for this run only</source>
        <extracomment>%1 says what went wrong with the file that keeps them.</extracomment>
        <translation>die COM-Nummern lassen sich nicht aufheben (%1); sie gelten nur für diesen Lauf</translation>
    </message>
    <message>
        <source>the serial number %1 is shared by more than one adapter (%2): each is known by the USB socket it is plugged into, and keeps its COM number only in that socket</source>
        <extracomment>%1: a USB serial number; %2: the adapters.</extracomment>
        <translation>die Seriennummer %1 haben mehrere Adapter gemeinsam (%2): jeder wird an der USB-Buchse erkannt, an der er steckt, und behält seine COM-Nummer nur an dieser Buchse</translation>
    </message>
    <message>
        <source>another program has held it for over two seconds</source>
        <extracomment>Why the COM numbers could not be had: their file, &quot;it&quot;.</extracomment>
        <translation>ein anderes Programm hält sie seit über zwei Sekunden</translation>
    </message>
    <message>
        <source>the settings cannot be read (%1: %2)</source>
        <translation>die Einstellungen lassen sich nicht lesen (%1: %2)</translation>
    </message>
    <message>
        <source>Serial ports:</source>
        <extracomment>The headings of pelagor-cli --list-ports.</extracomment>
        <translation>Serielle Schnittstellen:</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>keine gefunden</translation>
    </message>
    <message>
        <source>COM ports:</source>
        <translation>COM-Schnittstellen:</translation>
    </message>
    <message>
        <source>USB id</source>
        <extracomment>Field names in pelagor-cli --list-ports (&quot;by-id&quot; and &quot;by-path&quot; are udev&apos;s folder names and stay as they are).</extracomment>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>none yet: udev has not finished setting it up</source>
        <translation>noch keine: udev hat sie noch nicht fertig eingerichtet</translation>
    </message>
    <message>
        <source>%1 by number, but %2 leads elsewhere</source>
        <translation>%1 nach Nummer, aber %2 führt woandershin</translation>
    </message>
    <message>
        <source>none: COM1 to COM4 are held; forget one whose port is not plugged in (pelagor-cli --forget COMn or --forget unplugged)</source>
        <translation>keine: COM1 bis COM4 sind vergeben; vergessen Sie eine, deren Schnittstelle nicht angeschlossen ist (pelagor-cli --forget COMn oder --forget unplugged)</translation>
    </message>
    <message>
        <source>%1, numbered %2, for this run only</source>
        <extracomment>The COM of a port in --list-ports; %1: the COM; %2: how the port is known (&quot;by its serial number&quot;).</extracomment>
        <translation>%1, nummeriert %2, nur für diesen Lauf</translation>
    </message>
    <message>
        <source>%1, numbered %2</source>
        <translation>%1, nummeriert %2</translation>
    </message>
    <message>
        <source>%1, %2, for this run only</source>
        <translation>%1, %2, nur für diesen Lauf</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, missing</source>
        <extracomment>Where a COM leads, in --list-ports: %1 the COM, %2 a path, %3 why (&quot;given to the adapter ...&quot;); %4 the node the path is.</extracomment>
        <translation>%1 -&gt; %2 (%3), nur für diesen Lauf, fehlt</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), missing</source>
        <translation>%1 -&gt; %2 (%3), fehlt</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, which is %4</source>
        <translation>%1 -&gt; %2 (%3), nur für diesen Lauf, also %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), which is %4</source>
        <translation>%1 -&gt; %2 (%3), also %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only</source>
        <translation>%1 -&gt; %2 (%3), nur für diesen Lauf</translation>
    </message>
    <message>
        <source>USB serial adapters without a serial port:</source>
        <translation>USB-Seriell-Adapter ohne serielle Schnittstelle:</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>USB-Seriell-Adapter</translation>
    </message>
    <message>
        <source>%1 (%2) at USB %3</source>
        <extracomment>An adapter without a port: %1 its chip (&quot;CH340&quot;); %2 its ids and what it says of itself; %3 where it is on the USB (&quot;1-1&quot;).</extracomment>
        <translation>%1 (%2) an USB %3</translation>
    </message>
    <message>
        <source>a program has taken it over (through usbfs)</source>
        <extracomment>Why an adapter has no serial port; usbfs is a name, keep it.</extracomment>
        <translation>ein Programm hat ihn übernommen (über usbfs)</translation>
    </message>
    <message>
        <source>no driver is bound to it</source>
        <translation>kein Treiber ist an ihn gebunden</translation>
    </message>
    <message>
        <source>its driver, %1, made no serial port</source>
        <translation>sein Treiber, %1, hat keine serielle Schnittstelle angelegt</translation>
    </message>
    <message>
        <source>%1 sets %2</source>
        <extracomment>%1 is a udev rules file; %2 the keys it sets.</extracomment>
        <translation>%1 setzt %2</translation>
    </message>
    <message>
        <source>%1 sets nothing for it</source>
        <translation>%1 setzt nichts dafür</translation>
    </message>
    <message>
        <source>%1 only sets who may use it (%2)</source>
        <translation>%1 legt nur fest, wer ihn benutzen darf (%2)</translation>
    </message>
    <message>
        <source>no port given</source>
        <translation>keine Schnittstelle angegeben</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>in diesem Programm schon geöffnet</translation>
    </message>
    <message>
        <source>Unsupported line settings &quot;%1&quot;</source>
        <translation>Nicht unterstützte Leitungseinstellungen „%1“</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Kein solches Gerät</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Device or resource busy (in use by another program)</source>
        <translation>Gerät oder Ressource belegt (von einem anderen Programm benutzt)</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported</source>
        <translation>1,5 Stoppbits werden nicht unterstützt</translation>
    </message>
    <message>
        <source>low latency not offered (%1)</source>
        <translation>geringe Latenz nicht angeboten (%1)</translation>
    </message>
    <message>
        <source>low latency already on</source>
        <translation>geringe Latenz schon eingeschaltet</translation>
    </message>
    <message>
        <source>low latency refused (%1)</source>
        <translation>geringe Latenz abgelehnt (%1)</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>geringe Latenz eingeschaltet</translation>
    </message>
    <message>
        <source>%1 is named twice; give each port once</source>
        <translation>%1 ist zweimal genannt; geben Sie jede Schnittstelle nur einmal an</translation>
    </message>
    <message>
        <source>%1 and %2 are the same device (%3); give each port once</source>
        <translation>%1 und %2 sind dasselbe Gerät (%3); geben Sie jede Schnittstelle nur einmal an</translation>
    </message>
    <message>
        <source>ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager keeps it off)</source>
        <translation>ModemManager prüft neue serielle Schnittstellen auf Modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager lässt ihn dauerhaft aus)</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty (if no braille display is used here)</source>
        <translation>brltty hält USB-Seriell-Adapter für Braillezeilen: sudo apt-get remove brltty (wenn hier keine Braillezeile benutzt wird)</translation>
    </message>
    <message>
        <source>Upgrading a Quorvel&apos;s firmware</source>
        <translation>Die Firmware eines Quorvel wird aktualisiert</translation>
    </message>
    <message>
        <source>no system bus (%1): the machine may sleep during the upgrade</source>
        <translation>kein Systembus (%1): der Rechner kann während der Aktualisierung in den Ruhezustand gehen</translation>
    </message>
    <message>
        <source>the system bus passes no file descriptors: the machine may sleep during the upgrade</source>
        <translation>der Systembus reicht keine Dateideskriptoren weiter: der Rechner kann während der Aktualisierung in den Ruhezustand gehen</translation>
    </message>
    <message>
        <source>logind does not hold off sleep (%1): the machine may sleep during the upgrade</source>
        <translation>logind hält den Ruhezustand nicht auf (%1): der Rechner kann während der Aktualisierung in den Ruhezustand gehen</translation>
    </message>
    <message>
        <source>logind gave no lock: the machine may sleep during the upgrade</source>
        <translation>logind gab keine Sperre: der Rechner kann während der Aktualisierung in den Ruhezustand gehen</translation>
    </message>
    <message>
        <source>logind holds off sleep until the upgrade ends</source>
        <translation>logind hält den Ruhezustand auf, bis die Aktualisierung endet</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard</source>
        <translation>Quorvel-Aktualisierungsassistent</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard V1.0</source>
        <translation>Quorvel-Aktualisierungsassistent V1.0</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2.</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Die Seite ließ sich nicht drucken.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message>
        <source>no temporary folder for the PDF (%1)</source>
        <translation>kein temporärer Ordner für das PDF (%1)</translation>
    </message>
    <message>
        <source>the PDF could not be made in full in %1</source>
        <translation>das PDF ließ sich in %1 nicht vollständig anlegen</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>Es lässt sich nur eine Datei öffnen.</translation>
    </message>
    <message>
        <source>Follow these steps to upgrade your Quorvel’s firmware.  You can only upgrade one Quorvel at a time.</source>
        <extracomment>The instructions page, line by line: the heading, drawn in blue. Quorvel is the device&apos;s name; Quorvel Remote Software is a program&apos;s name.</extracomment>
        <translation>So aktualisieren Sie die Firmware Ihres Quorvel.  Sie können immer nur ein Quorvel auf einmal aktualisieren.</translation>
    </message>
    <message>
        <source>1.   Go to %1 and choose Quorvel-Firmware Upgrades.</source>
        <extracomment>A step of the page: keep the number, its full stop and the three spaces after it. %1 is the address of the maker&apos;s download page; &quot;Quorvel-Firmware Upgrades&quot; is the name of a page there.</extracomment>
        <translation>1.   Rufen Sie %1 auf und wählen Sie „Quorvel-Firmware Upgrades“.</translation>
    </message>
    <message>
        <source>      Follow the instructions and download the latest Quorvel firmware. Note where you save the file.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front.</extracomment>
        <translation>      Folgen Sie den Anweisungen und laden Sie die neueste Quorvel-Firmware herunter. Merken Sie sich, wo Sie die Datei speichern.</translation>
    </message>
    <message>
        <source>2.   Save your Quorvel programs to your PC.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>2.   Sichern Sie Ihre Quorvel-Programme auf Ihrem PC.</translation>
    </message>
    <message>
        <source>      You can do this using the Upload function in Quorvel Remote Software.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front. Upload is a function of Quorvel Remote Software, as that program names it.</extracomment>
        <translation>      Das geht mit der Funktion „Upload“ in Quorvel Remote Software.</translation>
    </message>
    <message>
        <source>3.   Power off and disconnect all audio cables from the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>3.   Schalten Sie das Quorvel aus und ziehen Sie alle Audiokabel vom Quorvel ab.</translation>
    </message>
    <message>
        <source>4.   Connect an RS232 serial cable from the Quorvel to your computer’s serial port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>4.   Verbinden Sie das Quorvel mit einem seriellen RS232-Kabel mit der seriellen Schnittstelle Ihres Computers.</translation>
    </message>
    <message>
        <source>5.   Choose &lt;Setup-ComPort&gt; from the menus above, and select your com port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;Setup-ComPort&gt; names the menu Setup and its item ComPort: write them as the menus are translated, between &lt; and &gt;.</extracomment>
        <translation>5.   Wählen Sie oben im Menü &lt;Einstellungen-Schnittstelle&gt; und dort Ihre COM-Schnittstelle.</translation>
    </message>
    <message>
        <source>6.   Choose &lt;File-Upgrade&gt; from the menus above, and power on the Quorvel when prompted.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;File-Upgrade&gt; names the menu File and its item Upgrade, as translated.</extracomment>
        <translation>6.   Wählen Sie oben im Menü &lt;Datei-Aktualisieren&gt; und schalten Sie das Quorvel ein, sobald Sie dazu aufgefordert werden.</translation>
    </message>
    <message>
        <source>7.   The transfer progress window will open showing the progress of the upgrade.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>7.   Ein Fenster öffnet sich und zeigt, wie weit die Übertragung ist.</translation>
    </message>
    <message>
        <source>8.   When transfer is over click OK to complete the process.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. OK is the result box&apos;s button, as Qt names it in the language.</extracomment>
        <translation>8.   Wenn die Übertragung beendet ist, klicken Sie auf OK, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>9.   Cycle the power off then on and check for normal operation of the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>9.   Schalten Sie das Quorvel aus und wieder ein und prüfen Sie, ob es normal arbeitet.</translation>
    </message>
    <message>
        <source>      You are ready to go!</source>
        <extracomment>The page&apos;s last line: keep the six spaces in front.</extracomment>
        <translation>      Fertig!</translation>
    </message>
    <message numerus="yes">
        <source>no start byte from the device after %n prompts of %1 s each</source>
        <extracomment>%n prompts to switch the device on, each of %1 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>kein Startbyte vom Gerät nach %n Aufforderung von %1 s</numerusform>
            <numerusform>kein Startbyte vom Gerät nach %n Aufforderungen von je %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</source>
        <extracomment>%1 bytes long, but only %2 of them could be read.</extracomment>
        <translation>
            <numerusform>die Datei hat sich beim Lesen geändert (sie war %1 Byte lang, aber %2 ließen sich lesen); versuchen Sie es erneut, wenn sie vollständig geschrieben ist</numerusform>
            <numerusform>die Datei hat sich beim Lesen geändert (sie war %1 Bytes lang, aber %2 ließen sich lesen); versuchen Sie es erneut, wenn sie vollständig geschrieben ist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives more than the %1 bytes an image can hold</source>
        <extracomment>About an upgrade file read from a pipe: it gave more bytes than %1.</extracomment>
        <translation>
            <numerusform>sie liefert mehr als das %1 Byte, das ein Abbild fassen kann</numerusform>
            <numerusform>sie liefert mehr als die %1 Bytes, die ein Abbild fassen kann</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3</source>
        <extracomment>%1: the file&apos;s name; %2: its size; %3: the handshake byte, in hex.</extracomment>
        <translation>
            <numerusform>Aktualisierungsdatei %1: %2 Byte, Handshake-Byte %3</numerusform>
            <numerusform>Aktualisierungsdatei %1: %2 Bytes, Handshake-Byte %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Elapsed %1 s, %2 ticks</source>
        <extracomment>%1 seconds (&quot;s&quot;), %2 ticks of the 10 ms timer.</extracomment>
        <translation>
            <numerusform>Verstrichen %1 s, %2 Takt</numerusform>
            <numerusform>Verstrichen %1 s, %2 Takte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, and the group %3 may read and write the device (mode %4)</source>
        <translation>%1: Zugriff verweigert; nur sein Eigentümer, %2, und die Gruppe %3 dürfen das Gerät lesen und beschreiben (Modus %4)</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, may read and write the device (mode %3)</source>
        <translation>%1: Zugriff verweigert; nur sein Eigentümer, %2, darf das Gerät lesen und beschreiben (Modus %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only the group %2 may read and write the device (mode %3)</source>
        <translation>%1: Zugriff verweigert; nur die Gruppe %2 darf das Gerät lesen und beschreiben (Modus %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only root may read and write the device (mode %2)</source>
        <extracomment>root is the name of the system&apos;s administrator account: keep it.</extracomment>
        <translation>%1: Zugriff verweigert; nur root darf das Gerät lesen und beschreiben (Modus %2)</translation>
    </message>
    <message>
        <source>no driver is bound to it: this system may have no driver for it, or the driver&apos;s module is not loaded</source>
        <translation>kein Treiber ist an ihn gebunden: dieses System hat vielleicht keinen Treiber dafür, oder das Modul des Treibers ist nicht geladen</translation>
    </message>
    <message>
        <source>%1; the udev rules file %2 names its ids and may hand it to another program (%3): if you do not need that program, remove the package that owns that file, then plug the adapter in again</source>
        <extracomment>%1: why the adapter has no port; %2: a udev rules file; %3: what it starts.</extracomment>
        <translation>%1; die udev-Regeldatei %2 nennt seine IDs und kann ihn einem anderen Programm übergeben (%3): wenn Sie dieses Programm nicht brauchen, entfernen Sie das Paket, dem die Datei gehört, und stecken Sie den Adapter neu ein</translation>
    </message>
    <message>
        <source>%1; udev rules files name its ids, none known to hand it to another program: %2</source>
        <extracomment>%1: why the adapter has no port; %2: what each rules file sets.</extracomment>
        <translation>%1; udev-Regeldateien nennen seine IDs, keine davon übergibt ihn bekanntermaßen einem anderen Programm: %2</translation>
    </message>
    <message>
        <source>Frees the COM numbers kept for ports that are not plugged in</source>
        <extracomment>What a screen reader says of the Forget Unplugged button.</extracomment>
        <translation>Gibt die COM-Nummern frei, die für nicht angeschlossene Schnittstellen aufgehoben werden</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <extracomment>After an error in what the program was given, on a line of its own.</extracomment>
        <translation>Siehe --help.</translation>
    </message>
    <message>
        <source>untouched</source>
        <translation>unberührt</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>Gerät %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>Arbeitsplatz %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK on %1</source>
        <translation>Quorvel-Aktualisierung an %1 erfolgreich</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; blocks were written: the device may hold part of an image</source>
        <translation>Quorvel-Aktualisierung an %1 fehlgeschlagen: %2; es wurden Blöcke geschrieben: das Gerät kann einen Teil eines Abbilds enthalten</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; nothing was written to the device</source>
        <translation>Quorvel-Aktualisierung an %1 fehlgeschlagen: %2; auf das Gerät wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the system journal did not take the record of the upgrade (%1)</source>
        <translation>das Systemjournal hat das Protokoll der Aktualisierung nicht angenommen (%1)</translation>
    </message>
    <message>
        <source>no system journal here (%1 is not there): the upgrades are not recorded in it</source>
        <translation>hier gibt es kein Systemjournal (%1 fehlt): die Aktualisierungen werden dort nicht protokolliert</translation>
    </message>
    <message>
        <source>No upgrades in the history match (%1)</source>
        <translation>Keine Aktualisierung im Verlauf passt (%1)</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Abbild</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>mean ok</source>
        <translation>Mittel erfolgreich</translation>
    </message>
    <message>
        <source>mean wait</source>
        <translation>Mittel Wartezeit</translation>
    </message>
    <message>
        <source>first (UTC)</source>
        <translation>erste (UTC)</translation>
    </message>
    <message>
        <source>last (UTC)</source>
        <translation>letzte (UTC)</translation>
    </message>
    <message>
        <source>(%1 trace lines left out: the output was not read as fast as it came)</source>
        <translation>(%1 Trace-Zeilen ausgelassen: die Ausgabe wurde nicht so schnell gelesen, wie sie kam)</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two ports of a list (&quot;COM1, COM2 or COM3&quot;).</extracomment>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1; nothing was written to %2</source>
        <extracomment>%1: the run&apos;s result; %2: the ports or units not written to.</extracomment>
        <translation>%1; auf %2 wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the program was stopped while another program had its turn</source>
        <translation>das Programm wurde angehalten, während ein anderes Programm an der Reihe war</translation>
    </message>
    <message>
        <source>larger than %1 KiB, which no file of COM numbers is: it is not read, and left as it is</source>
        <translation>größer als %1 KiB, was keine Datei mit COM-Nummern ist: sie wird nicht gelesen und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2): the COM numbers are kept without taking turns with other programs, which may each give a port a number of its own at once</source>
        <translation>%1 lässt sich nicht sperren (%2): die COM-Nummern werden aufgehoben, ohne dass sich andere Programme abwechseln, die dann einer Schnittstelle gleichzeitig je eine eigene Nummer geben können</translation>
    </message>
    <message>
        <source>the system bus (%1) does not answer: the machine may sleep during the upgrade</source>
        <translation>der Systembus (%1) antwortet nicht: der Rechner kann während der Aktualisierung in den Ruhezustand gehen</translation>
    </message>
    <message>
        <source>the system bus (%1) is not on a local socket: the machine may sleep during the upgrade</source>
        <translation>der Systembus (%1) liegt nicht an einem lokalen Socket: der Rechner kann während der Aktualisierung in den Ruhezustand gehen</translation>
    </message>
    <message>
        <source>it closed the connection at once</source>
        <translation>er hat die Verbindung sofort geschlossen</translation>
    </message>
    <message>
        <source>looking…</source>
        <translation>wird gesucht…</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The rows of pelagor-cli --inspect: a label, then its value; sha256 and sha256sum are names.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>file sha256</source>
        <translation>Datei-sha256</translation>
    </message>
    <message>
        <source>none: the file is longer than an image (%1 bytes) and is not read to its end</source>
        <translation>keine: die Datei ist länger als ein Abbild (%1 Bytes) und wird nicht bis zum Ende gelesen</translation>
    </message>
    <message>
        <source>%1 (the whole file, as sha256sum prints it)</source>
        <translation>%1 (die ganze Datei, wie sha256sum sie ausgibt)</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>festgelegt</translation>
    </message>
    <message>
        <source>by %1: the file&apos;s SHA-256 matches</source>
        <translation>durch %1: die SHA-256 der Datei stimmt</translation>
    </message>
    <message>
        <source>Upgrade file refused: it is not the image pinned</source>
        <translation>Aktualisierungsdatei abgelehnt: sie ist nicht das festgelegte Abbild</translation>
    </message>
    <message>
        <source>Upgrade file refused: the SHA-256 it is pinned to cannot be read</source>
        <translation>Aktualisierungsdatei abgelehnt: die SHA-256, auf die sie festgelegt ist, lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; --sha256 expects %3</source>
        <translation>%1: die SHA-256 der Datei ist %2; --sha256 erwartet %3</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; %3 expects %4</source>
        <translation>%1: die SHA-256 der Datei ist %2; %3 erwartet %4</translation>
    </message>
    <message>
        <source>%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned</source>
        <translation>%1: %2 Bytes, länger als jedes Abbild (%3 Bytes), also nicht das festgelegte Abbild</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is too long for a list of SHA-256s</source>
        <translation>%1 ist zu lang für eine Liste von SHA-256-Summen</translation>
    </message>
    <message>
        <source>%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file&apos;s name)</source>
        <translation>%1, Zeile %2: keine Zeile von sha256sum (64 Hexadezimalziffern, zwei Leerzeichen und der Name der Datei)</translation>
    </message>
    <message>
        <source>%1 gives no SHA-256 for %2</source>
        <translation>%1 nennt keine SHA-256 für %2</translation>
    </message>
    <message>
        <source>%1 gives %2 two different SHA-256s (lines %3 and %4)</source>
        <translation>%1 nennt für %2 zwei verschiedene SHA-256-Summen (Zeilen %3 und %4)</translation>
    </message>
    <message>
        <source>%1: unit %2</source>
        <translation>%1: Gerät %2</translation>
    </message>
    <message>
        <source>The port has gone while waiting for a unit, and takes no more: %1</source>
        <translation>Die Schnittstelle ist beim Warten auf ein Gerät weggefallen und nimmt keine weiteren an: %1</translation>
    </message>
    <message>
        <source>the port has gone while waiting for a unit</source>
        <translation>die Schnittstelle ist beim Warten auf ein Gerät weggefallen</translation>
    </message>
    <message>
        <source>No unit was upgraded</source>
        <translation>Kein Gerät wurde aktualisiert</translation>
    </message>
    <message>
        <source>%1 on 1 unit</source>
        <translation>%1 an 1 Gerät</translation>
    </message>
    <message>
        <source>%1 on all %2 units</source>
        <translation>%1 an allen %2 Geräten</translation>
    </message>
    <message>
        <source>%1 on %2 of %3 units: %4</source>
        <translation>%1 an %2 von %3 Geräten: %4</translation>
    </message>
    <message>
        <source>%1 unit %2</source>
        <translation>%1 Gerät %2</translation>
    </message>
    <message>
        <source>%1: port unavailable</source>
        <translation>%1: Schnittstelle nicht verfügbar</translation>
    </message>
    <message>
        <source>%1: port gone</source>
        <translation>%1: Schnittstelle weg</translation>
    </message>
    <message>
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %4, unit after unit until Ctrl+C</source>
        <translation>Aktualisierungsdatei %1: %2 Bytes, Handshake-Byte %3; %4, Gerät für Gerät bis Strg+C</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>units</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>last</source>
        <translation>zuletzt</translation>
    </message>
    <message>
        <source>unit %1: %2</source>
        <translation>Gerät %1: %2</translation>
    </message>
    <message>
        <source>0 done</source>
        <translation>0 erledigt</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, last %3</source>
        <translation>%1 erledigt, %2 fehlgeschlagen, zuletzt %3</translation>
    </message>
    <message>
        <source>unit %1 %2</source>
        <translation>Gerät %1 %2</translation>
    </message>
    <message>
        <source>port gone</source>
        <translation>Schnittstelle weg</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>All %1 blocks were written: the Quorvel has its new firmware.</source>
        <translation>Alle %1 Blöcke wurden geschrieben: das Quorvel hat seine neue Firmware.</translation>
    </message>
    <message>
        <source>The upgrade stopped at the first block: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>Die Aktualisierung endete beim ersten Block: die Firmware des Quorvel ist unvollständig.</translation>
    </message>
    <message>
        <source>The upgrade stopped after block %1 of %2: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>Die Aktualisierung endete nach Block %1 von %2: die Firmware des Quorvel ist unvollständig.</translation>
    </message>
    <message>
        <source>No block of the firmware was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>Es wurde kein Block der Firmware gesendet: die Firmware des Quorvel ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>Es wurde nichts gesendet: die Firmware des Quorvel ist unverändert.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off, then upgrade again now with the same file and switch it on when asked.</source>
        <translation>Schalten Sie das Quorvel aus, aktualisieren Sie jetzt erneut mit derselben Datei und schalten Sie es ein, wenn Sie dazu aufgefordert werden.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off and on again, and check that it works as it should.</source>
        <translation>Schalten Sie das Quorvel aus und wieder ein und prüfen Sie, ob es richtig arbeitet.</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, and leave the Quorvel connected. </source>
        <translation>Stecken Sie das Kabel (oder den USB-Seriell-Adapter) wieder ein und lassen Sie das Quorvel angeschlossen. </translation>
    </message>
    <message>
        <source>Leave the Quorvel connected and do not use it until it has been upgraded. </source>
        <translation>Lassen Sie das Quorvel angeschlossen und benutzen Sie es nicht, bis es aktualisiert ist. </translation>
    </message>
    <message>
        <source>Check that the Quorvel is switched on, that the serial cable is plugged in at both ends, and that %1 is the port it is connected to; then upgrade again and switch the Quorvel on when asked.</source>
        <translation>Prüfen Sie, ob das Quorvel eingeschaltet ist, ob das serielle Kabel an beiden Enden steckt und ob %1 die Schnittstelle ist, an der es angeschlossen ist; aktualisieren Sie dann erneut und schalten Sie das Quorvel ein, wenn Sie dazu aufgefordert werden.</translation>
    </message>
    <message>
        <source>The Quorvel did not take this upgrade file&apos;s handshake: check that the file is the one for this Quorvel. </source>
        <translation>Das Quorvel hat den Handshake dieser Aktualisierungsdatei nicht angenommen: prüfen Sie, ob die Datei die für dieses Quorvel ist. </translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, then upgrade again.</source>
        <translation>Stecken Sie das Kabel (oder den USB-Seriell-Adapter) wieder ein und aktualisieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Upgrade again when you are ready.</source>
        <translation>Aktualisieren Sie erneut, wenn Sie bereit sind.</translation>
    </message>
    <message>
        <source>Upgrade again when the port can be opened.</source>
        <translation>Aktualisieren Sie erneut, wenn sich die Schnittstelle öffnen lässt.</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>aktualisiert</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then upgrade them again now with the same file and switch them on when asked.</source>
        <translation>Zum Teil geschrieben, ihre Firmware unvollständig: %1. Lassen Sie sie angeschlossen; schalten Sie sie aus, aktualisieren Sie sie jetzt erneut mit derselben Datei und schalten Sie sie ein, wenn Sie dazu aufgefordert werden.</translation>
    </message>
    <message>
        <source>To upgrade again only the devices that failed: %1</source>
        <translation>Um nur die fehlgeschlagenen Geräte erneut zu aktualisieren: %1</translation>
    </message>
    <message>
        <source>No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the serial cable is plugged in at both ends and that %3 is the port it is connected to. Nothing has been sent yet.</source>
        <translation>Seit %1 s keine Antwort vom Quorvel (es hat %2 s Zeit). Ist es eingeschaltet? Prüfen Sie, ob das serielle Kabel an beiden Enden steckt und ob %3 die Schnittstelle ist, an der es angeschlossen ist. Es wurde noch nichts gesendet.</translation>
    </message>
    <message>
        <source>The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it switched on and connected. None of the firmware has been sent yet.</source>
        <translation>Das Quorvel hat den Handshake seit %1 s nicht bestätigt (es hat %2 s Zeit). Lassen Sie es eingeschaltet und angeschlossen. Von der Firmware wurde noch nichts gesendet.</translation>
    </message>
    <message>
        <source>No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel switched on and connected: the upgrade goes on by itself when it answers.</source>
        <translation>Seit %3 s keine Bestätigung für Block %1 von %2 (es hat %4 s Zeit). Lassen Sie das Quorvel eingeschaltet und angeschlossen: die Aktualisierung geht von selbst weiter, sobald es antwortet.</translation>
    </message>
    <message>
        <source>waiting for the start byte (%1 s)</source>
        <translation>Warten auf das Startbyte (%1 s)</translation>
    </message>
    <message>
        <source>waiting for the handshake&apos;s acknowledgement (%1 s)</source>
        <translation>Warten auf die Bestätigung des Handshakes (%1 s)</translation>
    </message>
    <message>
        <source>waiting for block %1 (%2 s)</source>
        <translation>Warten auf Block %1 (%2 s)</translation>
    </message>
    <message>
        <source>Stop the upgrade?</source>
        <translation>Aktualisierung abbrechen?</translation>
    </message>
    <message>
        <source>The Quorvel&apos;s firmware is being written (block %1 of %2). If you stop now, it is left incomplete, and the Quorvel will not work until it has been upgraded again.</source>
        <translation>Die Firmware des Quorvel wird gerade geschrieben (Block %1 von %2). Wenn Sie jetzt abbrechen, bleibt sie unvollständig, und das Quorvel arbeitet erst wieder, wenn es erneut aktualisiert wurde.</translation>
    </message>
    <message>
        <source>The Quorvel is waiting for its new firmware; none of it has been written yet. If you stop now, its firmware stays as it was.</source>
        <translation>Das Quorvel wartet auf seine neue Firmware; davon wurde noch nichts geschrieben. Wenn Sie jetzt abbrechen, bleibt seine Firmware, wie sie war.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3), and it is another user&apos;s: removing it needs an administrator (sudo rm %2); then try again</source>
        <translation>%1: die Sperrdatei %2 stammt von einem Programm, das nicht mehr läuft (PID %3), und gehört einem anderen Benutzer: sie zu löschen braucht einen Administrator (sudo rm %2); versuchen Sie es dann erneut</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3): remove it (rm %2), then try again</source>
        <translation>%1: die Sperrdatei %2 stammt von einem Programm, das nicht mehr läuft (PID %3): löschen Sie sie (rm %2) und versuchen Sie es dann erneut</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>die Schnittstelle</translation>
    </message>
    <message>
        <source>(That lasts until the adapter is unplugged or the computer restarts.) Then upgrade.</source>
        <translation>(Das gilt, bis der Adapter abgezogen oder der Computer neu gestartet wird.) Aktualisieren Sie dann.</translation>
    </message>
    <message>
        <source>%1: you may not open this port. It belongs to the group %2, which you are not in. This needs an administrator, once:</source>
        <translation>%1: Sie dürfen diese Schnittstelle nicht öffnen. Sie gehört der Gruppe %2, in der Sie nicht sind. Das braucht einmal einen Administrator:</translation>
    </message>
    <message>
        <source>Then log out and in again, and upgrade.</source>
        <translation>Melden Sie sich dann ab und wieder an und aktualisieren Sie.</translation>
    </message>
    <message>
        <source>%1: you may not open this port yet. You were added to the group %2, which it belongs to, after you logged in: log out and in again, then upgrade.</source>
        <translation>%1: Sie dürfen diese Schnittstelle noch nicht öffnen. Sie wurden der Gruppe %2, der sie gehört, erst nach Ihrer Anmeldung hinzugefügt: melden Sie sich ab und wieder an und aktualisieren Sie dann.</translation>
    </message>
    <message>
        <source>%1: you may not open this port: only %2 may read and write it (mode %3). This needs an administrator:</source>
        <translation>%1: Sie dürfen diese Schnittstelle nicht öffnen: nur %2 darf sie lesen und beschreiben (Modus %3). Das braucht einen Administrator:</translation>
    </message>
    <message>
        <source>%1: you may not open this port (it needs read and write access). This needs an administrator:</source>
        <translation>%1: Sie dürfen diese Schnittstelle nicht öffnen (es braucht Lese- und Schreibzugriff). Das braucht einen Administrator:</translation>
    </message>
    <message>
        <source>%1; ./%2 is in the working folder: name it ./%2 to use it</source>
        <translation>%1; ./%2 liegt im Arbeitsordner: nennen Sie sie ./%2, um sie zu benutzen</translation>
    </message>
    <message>
        <source>%1, you may not open it</source>
        <translation>%1, Sie dürfen sie nicht öffnen</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (Firmware %2)</translation>
    </message>
    <message>
        <source>locked by a lock file whose program is no longer running</source>
        <translation>gesperrt durch eine Sperrdatei, deren Programm nicht mehr läuft</translation>
    </message>
    <message>
        <source>No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged in), or connect the cable to the computer&apos;s serial port.</source>
        <translation>Kein COM führt zu einer seriellen Schnittstelle. Stecken Sie den USB-Seriell-Adapter ein (er erscheint hier, sobald er steckt), oder verbinden Sie das Kabel mit der seriellen Schnittstelle des Computers.</translation>
    </message>
    <message>
        <source>firmware</source>
        <comment>column</comment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A phrase (%1, its first letter made a capital where the script has capitals) standing as a sentence of its own: write the full stop your language ends a sentence with.</extracomment>
        <translation>%1.</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s), each</source>
        <extracomment>How many ports wait for units, each on its own: &quot;1 port&quot;, &quot;4 ports, each&quot;.</extracomment>
        <translation>
            <numerusform>%n Schnittstelle</numerusform>
            <numerusform>%n Schnittstellen, jede</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menus. The instructions page names two of them with their item, &quot;&lt;File-Upgrade&gt;&quot; and &quot;&lt;Setup-ComPort&gt;&quot;: write those as these are.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;ComPort</source>
        <extracomment>The item that chooses the serial port (COM1 to COM4).</extracomment>
        <translation>&amp;Schnittstelle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Upgrade Wizard...</source>
        <extracomment>Quorvel Upgrade Wizard is the program&apos;s name, as its window title is translated.</extracomment>
        <translation>Ü&amp;ber den Quorvel-Aktualisierungsassistenten...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The button that goes on with an upgrade file that warned.</extracomment>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Prints the instructions page on the default printer, without a dialog, and ends.</source>
        <translation>Druckt die Anleitung ohne Dialog auf dem Standarddrucker und endet.</translation>
    </message>
    <message>
        <source>Writes the instructions page to a PDF file and ends.</source>
        <extracomment>&quot;file&quot; is what --print-to-pdf takes, in pelagor --help: &quot;--print-to-pdf &lt;file&gt;&quot;.</extracomment>
        <translation>Schreibt die Anleitung in eine PDF-Datei und endet.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The wizard&apos;s one argument, in pelagor --help: its name, what it is, and how the usage line shows it.</extracomment>
        <translation>Datei</translation>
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
        <translation>Aktualisiert die Firmware eines Quorvel-Geräts über eine serielle Schnittstelle.
Einstellungen, Schnittstelle bietet COM1 bis COM4. Jede vorhandene serielle
Schnittstelle erhält beim ersten Erkennen eine eigene COM-Nummer, die niedrigste
freie (eingebaute zuerst, dann USB-Adapter nach Buchse), und behält sie,
angeschlossen oder nicht, bis Sie sie vergessen (Nicht angeschlossene vergessen,
oder pelagor-cli --forget); ein Adapter wird an seiner Seriennummer erkannt,
ohne eine an seiner Buchse.
PELAGOR_COM1..PELAGOR_COM4 oder die Einstellung Ports/COM1..COM4 nennen
stattdessen eine Gerätedatei für ein COM. pelagor-cli --list-ports zeigt,
wohin jede führt.</translation>
    </message>
    <message>
        <source>A file to open as the document (read only).</source>
        <translation>Eine Datei, die als Dokument geöffnet wird (nur lesend).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>About Quorvel Upgrader</source>
        <extracomment>The About box&apos;s title; Quorvel Upgrader is the program&apos;s short name.</extracomment>
        <translation>Über den Quorvel-Aktualisierer</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a dialog and takes its choice.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program Data Files (*.img)</source>
        <extracomment>The file dialog&apos;s one filter: its name, then the pattern, which must stay &quot;(*.img)&quot; as it is.</extracomment>
        <translation>Programmdatendateien (*.img)</translation>
    </message>
    <message>
        <source>Quorvel Upgrader Update</source>
        <extracomment>The transfer window&apos;s title.</extracomment>
        <translation>Quorvel-Aktualisierung</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The box around the transfer window&apos;s progress bar.</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <extracomment>The title of the dialog that Setup, ComPort opens.</extracomment>
        <translation>COM-Schnittstelle einstellen</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <extracomment>The box around COM1 to COM4 (names, which stay as they are).</extracomment>
        <translation>COM-Schnittstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a dialog and leaves everything as it was.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Forget Unplugged</source>
        <extracomment>The button that frees the COM numbers kept for ports that are not plugged in; other texts name it (&quot;then Forget Unplugged&quot;).</extracomment>
        <translation>&amp;Nicht angeschlossene vergessen</translation>
    </message>
    <message>
        <source>Starts with File, Upgrade, the upgrade file chosen in its folder.</source>
        <extracomment>&quot;image&quot; is what --upgrade takes, in pelagor --help. File, Upgrade names the menu and its item, as translated.</extracomment>
        <translation>Beginnt mit Datei, Aktualisieren, die Aktualisierungsdatei in ihrem Ordner ausgewählt.</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Abbild</translation>
    </message>
</context>
</TS>
