<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Cli</name>
    <message>
        <source>--port wants COM1..COM4 or a device path</source>
        <extracomment>An error in what pelagor-cli was given; options and COM1..COM4 stay as they are.</extracomment>
        <translation>--port attend COM1..COM4 ou un chemin de périphérique</translation>
    </message>
    <message>
        <source>%1: the ports are COM1 to COM4; give a device path for any other</source>
        <extracomment>%1 is the COM given (COM7).</extracomment>
        <translation>%1&#xa0;: les ports sont COM1 à COM4&#x202f;; indiquez un chemin de périphérique pour tout autre port</translation>
    </message>
    <message>
        <source>--forget wants COM1..COM4 or unplugged</source>
        <translation>--forget attend COM1..COM4 ou unplugged</translation>
    </message>
    <message>
        <source>usage: pelagor-cli [options] FILE.img
       pelagor-cli --inspect FILE.img
       pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</source>
        <extracomment>pelagor-cli --help, its first lines: keep the command lines as they are, except the words in capitals (FILE, PORT, N, TIME) if wanted.</extracomment>
        <translation>Usage&#xa0;: pelagor-cli [options] FICHIER.img
        pelagor-cli --inspect FICHIER.img
        pelagor-cli --history [N] [--since MOMENT] [--until MOMENT] [--ok|--failed] [--csv|--summary]
</translation>
    </message>
    <message>
        <source>Upgrades Quorvel devices from FILE.img over serial ports, one device on each port, all at once.
</source>
        <translation>Met à jour des appareils Quorvel avec FICHIER.img par des ports série&#xa0;: un par port, tous à la fois.
</translation>
    </message>
    <message>
        <source>  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device path (default COM1);
                    give it again for each further device
</source>
        <translation>  -p, --port PORT   COM1..COM4 (comme dans l&apos;assistant) ou un chemin de périphérique (COM1 par
                    défaut)&#x202f;; à indiquer de nouveau pour chaque appareil supplémentaire
</translation>
    </message>
    <message>
        <source>  --list-ports      list the serial ports (node, by-id and by-path names, USB ids, maker,
                    product, serial number, COM number) and where COM1..COM4 lead and
                    why, then exit; with --json as one JSON array
</source>
        <translation>  --list-ports      lister les ports série (fichier de périphérique, noms by-id et by-path,
                    identifiants USB, fabricant, produit, numéro de série, numéro COM), où mènent
                    COM1..COM4 et pourquoi, puis quitter&#x202f;; avec --json, en un seul tableau JSON
</translation>
    </message>
    <message>
        <source>  --forget COMn     free the COM number of a port that is not plugged in, then say where
                    COM1..COM4 lead; --forget unplugged frees every such number
</source>
        <translation>  --forget COMn     libérer le numéro COM d&apos;un port qui n&apos;est pas branché, puis dire où mènent
                    COM1..COM4&#x202f;; --forget unplugged libère tous les numéros de ce genre
</translation>
    </message>
    <message>
        <source>  --trace           every frame sent and every byte received, in hex, on stderr
</source>
        <translation>  --trace           chaque trame envoyée et chaque octet reçu, en hexadécimal, sur stderr
</translation>
    </message>
    <message>
        <source>  -q, --quiet       print only the final line (with several ports, the summary too)
</source>
        <translation>  -q, --quiet       n&apos;afficher que la dernière ligne (avec plusieurs ports, le récapitulatif aussi)
</translation>
    </message>
    <message>
        <source>  --json            JSON Lines on stdout instead of the text: start, status, progress,
                    warning, interrupted, result and summary events
</source>
        <translation>  --json            JSON Lines sur stdout au lieu du texte&#xa0;: événements start, status, progress,
                    warning, interrupted, result et summary
</translation>
    </message>
    <message>
        <source>  --unit LABEL      the unit on the port given just before (with no -p, on COM1): its label
                    or serial number, for the record
</source>
        <translation>  --unit ÉTIQUETTE  l&apos;appareil sur le port indiqué juste avant (sans -p, sur COM1)&#xa0;: son étiquette
                    ou son numéro de série, pour l&apos;enregistrement
</translation>
    </message>
    <message>
        <source>  --station NAME    the bench&apos;s name for the record (default: the setting Bench/Station)
</source>
        <translation>  --station NOM     le nom du poste pour l&apos;enregistrement (par défaut&#xa0;: le réglage Bench/Station)
</translation>
    </message>
    <message>
        <source>  --operator NAME   who runs the bench, for the record
</source>
        <translation>  --operator NOM    la personne qui travaille au poste, pour l&apos;enregistrement
</translation>
    </message>
    <message>
        <source>  --no-history      do not add this upgrade to the upgrade history
</source>
        <translation>  --no-history      ne pas ajouter cette mise à jour à l&apos;historique des mises à jour
</translation>
    </message>
    <message>
        <source>  --no-journal      do not send this upgrade&apos;s record to the system journal
</source>
        <translation>  --no-journal      ne pas envoyer l&apos;enregistrement de cette mise à jour au journal système
</translation>
    </message>
    <message>
        <source>  --history [N]     print the last N entries of the upgrade history (default 20), then exit;
                    with --since or --until, or --summary, every entry unless N is given
</source>
        <translation>  --history [N]     afficher les N dernières entrées de l&apos;historique des mises à jour (20 par
                    défaut), puis quitter&#x202f;; avec --since, --until ou --summary, toutes les entrées,
                    sauf si N est indiqué
</translation>
    </message>
    <message>
        <source>  --since TIME      --history from TIME on (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</source>
        <translation>  --since MOMENT    --history à partir de MOMENT (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</translation>
    </message>
    <message>
        <source>  --until TIME      --history up to TIME
</source>
        <translation>  --until MOMENT    --history jusqu&apos;à MOMENT
</translation>
    </message>
    <message>
        <source>  --ok              --history of the upgrades that went well
</source>
        <translation>  --ok              --history des mises à jour réussies
</translation>
    </message>
    <message>
        <source>  --failed          --history of those that failed, blocks written or untouched
</source>
        <translation>  --failed          --history des mises à jour en échec, blocs écrits ou appareil intact
</translation>
    </message>
    <message>
        <source>  --csv             --history as CSV, for a spreadsheet
</source>
        <translation>  --csv             --history au format CSV, pour un tableur
</translation>
    </message>
    <message>
        <source>  --summary         --history as a summary per image: OK, failed after blocks were written,
                    failed with nothing written (untouched), and the times
</source>
        <translation>  --summary         --history en récapitulatif par image&#xa0;: OK, en échec après l&apos;écriture de blocs,
                    en échec sans rien d&apos;écrit (intact), et les durées
</translation>
    </message>
    <message>
        <source>  --inspect         print what FILE.img would send (size, handshake byte, SHA-256s) and
                    warn where it does not look like an upgrade file; sends nothing
</source>
        <translation>  --inspect         afficher ce que FICHIER.img enverrait (taille, octet de négociation, SHA-256)
                    et avertir là où il ne ressemble pas à un fichier de mise à jour&#x202f;; n&apos;envoie rien
</translation>
    </message>
    <message>
        <source>  --sha256 HEX      refuse FILE.img unless its SHA-256, of the whole file as sha256sum
                    prints it, is HEX; FILE.img.sha256 beside it, when there is one, is
                    checked the same way; a refused file opens no port (exit status 3)
</source>
        <translation>  --sha256 HEX      refuser FICHIER.img si son SHA-256, celui du fichier entier tel que sha256sum
                    l&apos;affiche, n&apos;est pas HEX&#x202f;; FICHIER.img.sha256 à côté de lui, s&apos;il existe,
                    est vérifié de la même façon&#x202f;; un fichier refusé n&apos;ouvre aucun port
                    (code de sortie 3)
</translation>
    </message>
    <message>
        <source>  --repeat          unit after unit: once a unit&apos;s upgrade has ended, each port waits for
                    the next unit&apos;s start byte, for as long as it takes, until Ctrl+C
</source>
        <translation>  --repeat          appareil après appareil&#xa0;: une fois la mise à jour d&apos;un appareil terminée,
                    chaque port attend l&apos;octet de départ de l&apos;appareil suivant, aussi longtemps
                    qu&apos;il le faut, jusqu&apos;à Ctrl+C
</translation>
    </message>
    <message>
        <source>  --bell            ring the terminal&apos;s bell at each result
</source>
        <translation>  --bell            faire sonner la cloche du terminal à chaque résultat
</translation>
    </message>
    <message>
        <source>  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;
                    0 runs the ticks back to back, for tests
</source>
        <translation>  --tick-ms N       période du top en millisecondes, 0..1000 (10 par défaut)&#x202f;; toutes les attentes
                    s&apos;y adaptent&#x202f;; 0 enchaîne les tops sans pause, pour les tests
</translation>
    </message>
    <message>
        <source>  -h, --help        this text
</source>
        <translation>  -h, --help        ce texte
</translation>
    </message>
    <message>
        <source>  -V, --version     the program&apos;s version
</source>
        <translation>  -V, --version     la version du programme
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
        <translation>Numéros COM&#xa0;: chaque port série reçoit le plus bas numéro libre de COM1..COM4 la première fois
qu&apos;il est vu (les ports intégrés d&apos;abord, puis les adaptateurs USB selon leur prise), et le garde,
branché ou non, jusqu&apos;à ce que vous l&apos;oubliiez&#x202f;; un adaptateur est reconnu à son numéro de série,
ou, s&apos;il n&apos;en a pas, à sa prise. Tant que les quatre sont pris, un nouveau port n&apos;en reçoit aucun.
PELAGOR_COMn, sinon le réglage Ports/COMn, désigne à la place un fichier de périphérique pour COMn.
Un COM qui ne mène à aucun port échoue aussitôt (code de sortie 4).
</translation>
    </message>
    <message>
        <source>exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any port), 2 usage error,
3 upgrade file cannot be opened or is not the one pinned, 4 port unavailable (not a single
port could be opened), 130 interrupted (with --repeat, how it ends: whatever the units&apos;
results, which the summary counts)
</source>
        <translation>codes de sortie&#xa0;: 0 mise à jour réussie (sur chaque port), 1 mise à jour en échec (sur au moins un
port), 2 erreur d&apos;utilisation, 3 fichier de mise à jour impossible à ouvrir ou autre que celui
exigé, 4 port indisponible (aucun port n&apos;a pu être ouvert), 130 interrompu (avec --repeat, c&apos;est
ainsi que cela se termine, quels que soient les résultats des appareils, que le récapitulatif compte)
</translation>
    </message>
    <message>
        <source>--tick-ms wants a whole number of milliseconds, 0 to %1</source>
        <translation>--tick-ms attend un nombre entier de millisecondes, de 0 à %1</translation>
    </message>
    <message>
        <source>--unit names one unit, and --repeat upgrades one after another on each port: leave --unit out</source>
        <translation>--unit désigne un seul appareil, et --repeat met à jour les appareils l&apos;un après l&apos;autre sur chaque port&#xa0;: omettez --unit</translation>
    </message>
    <message>
        <source>--sha256 wants the upgrade file&apos;s SHA-256 once: 64 hex digits, as sha256sum prints them</source>
        <translation>--sha256 attend le SHA-256 du fichier de mise à jour une seule fois&#xa0;: 64 chiffres hexadécimaux, tels que sha256sum les affiche</translation>
    </message>
    <message>
        <source>--unit goes after the -p of the port its unit is on</source>
        <translation>--unit se place après le -p du port où se trouve son appareil</translation>
    </message>
    <message>
        <source>--unit wants the unit&apos;s label or serial number</source>
        <translation>--unit attend l&apos;étiquette ou le numéro de série de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 has two units (%2 and %3); give one --unit after each -p</source>
        <extracomment>%1 is a port; %2 and %3 the two units given for it.</extracomment>
        <translation>%1 a deux appareils (%2 et %3)&#x202f;; indiquez un seul --unit après chaque -p</translation>
    </message>
    <message>
        <source>--station and --operator want a name</source>
        <translation>--station et --operator attendent un nom</translation>
    </message>
    <message>
        <source>--since, --until, --ok, --failed, --csv and --summary go with --history</source>
        <translation>--since, --until, --ok, --failed, --csv et --summary vont avec --history</translation>
    </message>
    <message>
        <source>--unit, --station and --operator go with an upgrade</source>
        <translation>--unit, --station et --operator vont avec une mise à jour</translation>
    </message>
    <message>
        <source>--%1 wants a time: today, yesterday, now, a date (2024-03-01) or a date and time (2024-03-01 14:30)</source>
        <extracomment>%1 is since or until; today, yesterday, now and the dates&apos; forms are what the option takes: keep them.</extracomment>
        <translation>--%1 attend un moment&#xa0;: today, yesterday, now, une date (2024-03-01) ou une date et une heure (2024-03-01 14:30)</translation>
    </message>
    <message>
        <source>--ok and --failed go alone</source>
        <translation>--ok et --failed s&apos;excluent l&apos;un l&apos;autre</translation>
    </message>
    <message>
        <source>--csv and --json go alone</source>
        <translation>--csv et --json s&apos;excluent l&apos;un l&apos;autre</translation>
    </message>
    <message>
        <source>--history takes one number of entries at most</source>
        <translation>--history prend au plus un nombre d&apos;entrées</translation>
    </message>
    <message>
        <source>--history wants a number of entries, 1 or more</source>
        <translation>--history attend un nombre d&apos;entrées, 1 ou plus</translation>
    </message>
    <message>
        <source>no upgrade file given</source>
        <translation>aucun fichier de mise à jour indiqué</translation>
    </message>
    <message numerus="yes">
        <source>one upgrade file at a time (got %n)</source>
        <extracomment>%n upgrade files were given.</extracomment>
        <translation>
            <numerusform>un seul fichier de mise à jour à la fois (%n indiqué)</numerusform>
            <numerusform>un seul fichier de mise à jour à la fois (%n indiqués)</numerusform>
        </translation>
    </message>
    <message>
        <source>--list-ports, --history, --inspect and --forget each go alone</source>
        <translation>--list-ports, --history, --inspect et --forget s&apos;emploient chacun seul</translation>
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
        <translation>Veuillez ALLUMER l&apos;appareil.....</translation>
    </message>
    <message>
        <source>Programming %1%</source>
        <extracomment>The status line while blocks go out; %1 is how far it has come, 0 to 99, and &quot;%&quot; the percent sign.</extracomment>
        <translation>Programmation %1&#xa0;%</translation>
    </message>
    <message>
        <source>Upgrade Complete</source>
        <extracomment>The status line once the device has taken the last block.</extracomment>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK</source>
        <extracomment>How an upgrade ended: the result box&apos;s text and the command line&apos;s last line. Quorvel is the device&apos;s name.</extracomment>
        <translation>Mise à jour Quorvel réussie</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed</source>
        <translation>Échec de la mise à jour Quorvel</translation>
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
        <translation>échec</translation>
    </message>
    <message>
        <source>untouched</source>
        <translation>intact</translation>
    </message>
    <message numerus="yes">
        <source>all %n blocks acknowledged</source>
        <extracomment>Why a transfer ended: it worked.</extracomment>
        <translation>
            <numerusform>%n bloc confirmé</numerusform>
            <numerusform>les %n blocs confirmés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no start byte from the device after %n prompts of %1 s each</source>
        <extracomment>%n prompts to switch the device on, each of %1 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>aucun octet de départ de l&apos;appareil après %n invitation de %1 s</numerusform>
            <numerusform>aucun octet de départ de l&apos;appareil après %n invitations de %1 s chacune</numerusform>
        </translation>
    </message>
    <message>
        <source>no acknowledgement of the handshake within %1 s</source>
        <extracomment>%1 is a number of seconds (&quot;s&quot;).</extracomment>
        <translation>aucune confirmation de la négociation en %1 s</translation>
    </message>
    <message numerus="yes">
        <source>no acknowledgement for block %1 of %n within %2 s</source>
        <extracomment>Block %1 of all %n blocks went unanswered for %2 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>aucune confirmation pour le bloc %1 sur %n en %2 s</numerusform>
            <numerusform>aucune confirmation pour le bloc %1 sur %n en %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the port has gone (cable pulled or device hung up) after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>le port a disparu (câble débranché ou appareil déconnecté) après %1 bloc sur %n</numerusform>
            <numerusform>le port a disparu (câble débranché ou appareil déconnecté) après %1 des %n blocs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped by the user after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>arrêté par l&apos;utilisateur après %1 bloc sur %n</numerusform>
            <numerusform>arrêté par l&apos;utilisateur après %1 des %n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>the port could not be opened; nothing was sent</source>
        <translation>le port n&apos;a pas pu être ouvert&#x202f;; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <extracomment>%1 is why the transfer ended (&quot;no start byte from the device ...&quot;).</extracomment>
        <translation>Cause&#xa0;: %1</translation>
    </message>
    <message>
        <source>The port has gone: %1</source>
        <extracomment>%1 names the port: &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot; or a path.</extracomment>
        <translation>Le port a disparu&#xa0;: %1</translation>
    </message>
    <message>
        <source>All %1 blocks were written: the Quorvel has its new firmware.</source>
        <translation>Les %1 blocs ont tous été écrits&#xa0;: le Quorvel a son nouveau micrologiciel.</translation>
    </message>
    <message>
        <source>The upgrade stopped at the first block: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>La mise à jour s&apos;est arrêtée au premier bloc&#xa0;: le micrologiciel du Quorvel est incomplet.</translation>
    </message>
    <message>
        <source>The upgrade stopped after block %1 of %2: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>La mise à jour s&apos;est arrêtée après le bloc %1 sur %2&#xa0;: le micrologiciel du Quorvel est incomplet.</translation>
    </message>
    <message>
        <source>No block of the firmware was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>Aucun bloc du micrologiciel n&apos;a été envoyé&#xa0;: le micrologiciel du Quorvel est inchangé.</translation>
    </message>
    <message>
        <source>Nothing was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>Rien n&apos;a été envoyé&#xa0;: le micrologiciel du Quorvel est inchangé.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off, then upgrade again now with the same file and switch it on when asked.</source>
        <translation>Éteignez le Quorvel, puis relancez dès maintenant la mise à jour avec le même fichier et allumez-le quand cela vous est demandé.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off and on again, and check that it works as it should.</source>
        <translation>Éteignez puis rallumez le Quorvel, et vérifiez qu&apos;il fonctionne comme il le doit.</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, and leave the Quorvel connected. </source>
        <translation>Rebranchez le câble (ou l&apos;adaptateur série USB) et laissez le Quorvel connecté. </translation>
    </message>
    <message>
        <source>Leave the Quorvel connected and do not use it until it has been upgraded. </source>
        <translation>Laissez le Quorvel connecté et ne l&apos;utilisez pas tant qu&apos;il n&apos;a pas été mis à jour. </translation>
    </message>
    <message>
        <source>Check that the Quorvel is switched on, that the serial cable is plugged in at both ends, and that %1 is the port it is connected to; then upgrade again and switch the Quorvel on when asked.</source>
        <translation>Vérifiez que le Quorvel est allumé, que le câble série est branché aux deux bouts et que %1 est bien le port auquel il est relié&#x202f;; puis relancez la mise à jour et allumez le Quorvel quand cela vous est demandé.</translation>
    </message>
    <message>
        <source>The Quorvel did not take this upgrade file&apos;s handshake: check that the file is the one for this Quorvel. </source>
        <translation>Le Quorvel n&apos;a pas accepté la négociation de ce fichier de mise à jour&#xa0;: vérifiez que ce fichier est bien celui de ce Quorvel. </translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, then upgrade again.</source>
        <translation>Rebranchez le câble (ou l&apos;adaptateur série USB), puis relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Upgrade again when you are ready.</source>
        <translation>Relancez la mise à jour quand vous serez prêt.</translation>
    </message>
    <message>
        <source>Upgrade again when the port can be opened.</source>
        <translation>Relancez la mise à jour quand le port pourra être ouvert.</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>mis à jour</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplet</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then upgrade them again now with the same file and switch them on when asked.</source>
        <translation>Appareils écrits en partie, au micrologiciel incomplet&#xa0;: %1. Laissez-les connectés&#x202f;; éteignez-les, puis relancez dès maintenant leur mise à jour avec le même fichier et allumez-les quand cela vous est demandé.</translation>
    </message>
    <message>
        <source>To upgrade again only the devices that failed: %1</source>
        <translation>Pour ne mettre à jour de nouveau que les appareils en échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the serial cable is plugged in at both ends and that %3 is the port it is connected to. Nothing has been sent yet.</source>
        <translation>Aucune réponse du Quorvel depuis %1 s (il dispose de %2 s). Est-il allumé&#x202f;? Vérifiez que le câble série est branché aux deux bouts et que %3 est bien le port auquel il est relié. Rien n&apos;a encore été envoyé.</translation>
    </message>
    <message>
        <source>The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it switched on and connected. None of the firmware has been sent yet.</source>
        <translation>Le Quorvel n&apos;a pas confirmé la négociation depuis %1 s (il dispose de %2 s). Laissez-le allumé et connecté. Aucune partie du micrologiciel n&apos;a encore été envoyée.</translation>
    </message>
    <message>
        <source>No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel switched on and connected: the upgrade goes on by itself when it answers.</source>
        <translation>Aucune confirmation pour le bloc %1 sur %2 depuis %3 s (il dispose de %4 s). Laissez le Quorvel allumé et connecté&#xa0;: la mise à jour reprendra d&apos;elle-même dès qu&apos;il répondra.</translation>
    </message>
    <message>
        <source>waiting for the start byte (%1 s)</source>
        <translation>attente de l&apos;octet de départ (%1 s)</translation>
    </message>
    <message>
        <source>waiting for the handshake&apos;s acknowledgement (%1 s)</source>
        <translation>attente de la confirmation de la négociation (%1 s)</translation>
    </message>
    <message>
        <source>waiting for block %1 (%2 s)</source>
        <translation>attente du bloc %1 (%2 s)</translation>
    </message>
    <message>
        <source>Stop the upgrade?</source>
        <translation>Arrêter la mise à jour&#x202f;?</translation>
    </message>
    <message>
        <source>The Quorvel&apos;s firmware is being written (block %1 of %2). If you stop now, it is left incomplete, and the Quorvel will not work until it has been upgraded again.</source>
        <translation>Le micrologiciel du Quorvel est en cours d&apos;écriture (bloc %1 sur %2). Si vous arrêtez maintenant, il restera incomplet et le Quorvel ne fonctionnera plus tant qu&apos;il n&apos;aura pas été mis à jour de nouveau.</translation>
    </message>
    <message>
        <source>The Quorvel is waiting for its new firmware; none of it has been written yet. If you stop now, its firmware stays as it was.</source>
        <translation>Le Quorvel attend son nouveau micrologiciel&#x202f;; rien n&apos;en a encore été écrit. Si vous arrêtez maintenant, son micrologiciel reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>In front of something the user should know that does not stop the upgrade; %1 is that text.</extracomment>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot find upgrade file</source>
        <extracomment>The headline of the box when the chosen upgrade file cannot be read.</extracomment>
        <translation>Fichier de mise à jour introuvable</translation>
    </message>
    <message>
        <source>Selected COM port unavailable</source>
        <extracomment>The headline when the port cannot be opened (&quot;COM port&quot; as in Setup, ComPort).</extracomment>
        <translation>Le port COM choisi est indisponible</translation>
    </message>
    <message>
        <source>%1: no such device (%2)</source>
        <translation>%1&#xa0;: aucun appareil de ce type (%2)</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3), and it is another user&apos;s: removing it needs an administrator (sudo rm %2); then try again</source>
        <translation>%1&#xa0;: le fichier de verrou %2 a été laissé par un programme qui ne tourne plus (pid %3), et il appartient à un autre utilisateur&#xa0;: pour le supprimer, il faut un administrateur (sudo rm %2)&#x202f;; puis réessayez</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3): remove it (rm %2), then try again</source>
        <translation>%1&#xa0;: le fichier de verrou %2 a été laissé par un programme qui ne tourne plus (pid %3)&#xa0;: supprimez-le (rm %2), puis réessayez</translation>
    </message>
    <message>
        <source>%1: in use by %2; let it finish or end it, then try again</source>
        <translation>%1&#xa0;: utilisé par %2&#x202f;; laissez-le terminer ou arrêtez-le, puis réessayez</translation>
    </message>
    <message>
        <source>%1: in use: the lock file %2 holds it; remove that file if no program uses the port, then try again</source>
        <translation>%1&#xa0;: utilisé&#xa0;: le fichier de verrou %2 le bloque&#x202f;; supprimez ce fichier si aucun programme n&apos;utilise le port, puis réessayez</translation>
    </message>
    <message>
        <source>%1: in use (%2)</source>
        <translation>%1&#xa0;: utilisé (%2)</translation>
    </message>
    <message>
        <source>%1: the line settings could not be applied (%2)</source>
        <translation>%1&#xa0;: les réglages de la ligne n&apos;ont pas pu être appliqués (%2)</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>le port</translation>
    </message>
    <message>
        <source>(That lasts until the adapter is unplugged or the computer restarts.) Then upgrade.</source>
        <translation>(Cela vaut jusqu&apos;à ce que l&apos;adaptateur soit débranché ou que l&apos;ordinateur redémarre.) Ensuite, lancez la mise à jour.</translation>
    </message>
    <message>
        <source>%1: you may not open this port. It belongs to the group %2, which you are not in. This needs an administrator, once:</source>
        <translation>%1&#xa0;: vous ne pouvez pas ouvrir ce port. Il appartient au groupe %2, dont vous ne faites pas partie. Il faut pour cela un administrateur, une seule fois&#xa0;:</translation>
    </message>
    <message>
        <source>Then log out and in again, and upgrade.</source>
        <translation>Ensuite, fermez la session puis rouvrez-la, et lancez la mise à jour.</translation>
    </message>
    <message>
        <source>%1: you may not open this port yet. You were added to the group %2, which it belongs to, after you logged in: log out and in again, then upgrade.</source>
        <translation>%1&#xa0;: vous ne pouvez pas encore ouvrir ce port. Vous avez été ajouté au groupe %2, auquel il appartient, après l&apos;ouverture de votre session&#xa0;: fermez la session puis rouvrez-la, puis lancez la mise à jour.</translation>
    </message>
    <message>
        <source>%1: you may not open this port: only %2 may read and write it (mode %3). This needs an administrator:</source>
        <translation>%1&#xa0;: vous ne pouvez pas ouvrir ce port&#xa0;: seul %2 peut le lire et y écrire (mode %3). Il faut pour cela un administrateur&#xa0;:</translation>
    </message>
    <message>
        <source>%1: you may not open this port (it needs read and write access). This needs an administrator:</source>
        <translation>%1&#xa0;: vous ne pouvez pas ouvrir ce port (il faut pouvoir le lire et y écrire). Il faut pour cela un administrateur&#xa0;:</translation>
    </message>
    <message>
        <source>%1: permission denied; the device belongs to the group %2: join it (sudo adduser $USER %2), then log in again</source>
        <translation>%1&#xa0;: permission refusée&#x202f;; l&apos;appareil appartient au groupe %2&#xa0;: rejoignez-le (sudo adduser $USER %2), puis rouvrez votre session</translation>
    </message>
    <message>
        <source>%1: permission denied; you joined the group %2, which the device belongs to, after this login started: log out and in again (or start a new login shell: su - $USER), then try again</source>
        <translation>%1&#xa0;: permission refusée&#x202f;; vous avez rejoint le groupe %2, auquel l&apos;appareil appartient, après le début de cette session&#xa0;: fermez la session puis rouvrez-la (ou lancez un nouveau shell de connexion&#xa0;: su - $USER), puis réessayez</translation>
    </message>
    <message>
        <source>%1: permission denied; you need read and write access to the device</source>
        <translation>%1&#xa0;: permission refusée&#x202f;; il vous faut le droit de lire et d&apos;écrire sur l&apos;appareil</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, and the group %3 may read and write the device (mode %4)</source>
        <translation>%1&#xa0;: permission refusée&#x202f;; seuls son propriétaire, %2, et le groupe %3 peuvent lire et écrire sur l&apos;appareil (mode %4)</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, may read and write the device (mode %3)</source>
        <translation>%1&#xa0;: permission refusée&#x202f;; seul son propriétaire, %2, peut lire et écrire sur l&apos;appareil (mode %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only the group %2 may read and write the device (mode %3)</source>
        <translation>%1&#xa0;: permission refusée&#x202f;; seul le groupe %2 peut lire et écrire sur l&apos;appareil (mode %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only root may read and write the device (mode %2)</source>
        <extracomment>root is the name of the system&apos;s administrator account: keep it.</extracomment>
        <translation>%1&#xa0;: permission refusée&#x202f;; seul root peut lire et écrire sur l&apos;appareil (mode %2)</translation>
    </message>
    <message>
        <source>%1 is also open in %2, which may take the device&apos;s replies</source>
        <translation>%1 est aussi ouvert dans %2, qui peut intercepter les réponses de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1; ./%2 is in the working folder: name it ./%2 to use it</source>
        <translation>%1&#x202f;; ./%2 se trouve dans le dossier de travail&#xa0;: écrivez ./%2 pour l&apos;utiliser</translation>
    </message>
    <message>
        <source>%1, you may not open it</source>
        <translation>%1, vous ne pouvez pas l&apos;ouvrir</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (micrologiciel %2)</translation>
    </message>
    <message>
        <source>locked by a lock file whose program is no longer running</source>
        <translation>verrouillé par un fichier de verrou dont le programme ne tourne plus</translation>
    </message>
    <message>
        <source>No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged in), or connect the cable to the computer&apos;s serial port.</source>
        <translation>Aucun COM ne mène à un port série. Branchez l&apos;adaptateur série USB (il apparaît ici une fois branché) ou reliez le câble au port série de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>this is the terminal %1 runs in, not a serial port</source>
        <translation>c&apos;est le terminal dans lequel tourne %1, pas un port série</translation>
    </message>
    <message>
        <source>%1 is the system console: kernel messages or a login prompt on it may disturb the upgrade</source>
        <translation>%1 est la console système&#xa0;: les messages du noyau ou une invite de connexion qui s&apos;y affichent peuvent perturber la mise à jour</translation>
    </message>
    <message>
        <source>%1 is the system console and is given no COM number</source>
        <translation>%1 est la console système et ne reçoit pas de numéro COM</translation>
    </message>
    <message>
        <source>the upgrade history cannot be written (%1: %2)</source>
        <translation>l&apos;historique des mises à jour ne peut pas être écrit (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>appareil %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>poste %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK on %1</source>
        <translation>Mise à jour Quorvel réussie sur %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; blocks were written: the device may hold part of an image</source>
        <translation>Échec de la mise à jour Quorvel sur %1&#xa0;: %2&#x202f;; des blocs ont été écrits&#xa0;: l&apos;appareil peut contenir une partie d&apos;une image</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; nothing was written to the device</source>
        <translation>Échec de la mise à jour Quorvel sur %1&#xa0;: %2&#x202f;; rien n&apos;a été écrit sur l&apos;appareil</translation>
    </message>
    <message>
        <source>the system journal did not take the record of the upgrade (%1)</source>
        <translation>le journal système n&apos;a pas accepté l&apos;enregistrement de la mise à jour (%1)</translation>
    </message>
    <message>
        <source>no system journal here (%1 is not there): the upgrades are not recorded in it</source>
        <translation>pas de journal système ici (%1 est absent)&#xa0;: les mises à jour n&apos;y sont pas enregistrées</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the file was cut short while it was read</source>
        <translation>le fichier est devenu plus court pendant sa lecture</translation>
    </message>
    <message>
        <source>the file changed while it was read (it was written to meanwhile); try again once it has been written in full</source>
        <translation>le fichier a changé pendant sa lecture (il était en cours d&apos;écriture)&#x202f;; réessayez une fois qu&apos;il aura été écrit en entier</translation>
    </message>
    <message numerus="yes">
        <source>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</source>
        <extracomment>%1 bytes long, but only %2 of them could be read.</extracomment>
        <translation>
            <numerusform>le fichier a changé pendant sa lecture (il faisait %1 octet, mais %2 ont pu être lus)&#x202f;; réessayez une fois qu&apos;il aura été écrit en entier</numerusform>
            <numerusform>le fichier a changé pendant sa lecture (il faisait %1 octets, mais %2 ont pu être lus)&#x202f;; réessayez une fois qu&apos;il aura été écrit en entier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives more than the %1 bytes an image can hold</source>
        <extracomment>About an upgrade file read from a pipe: it gave more bytes than %1.</extracomment>
        <translation>
            <numerusform>il fournit plus de %1 octet, le maximum que peut contenir une image</numerusform>
            <numerusform>il fournit plus de %1 octets, le maximum que peut contenir une image</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake byte is 00</source>
        <extracomment>%1 bytes long instead of %2 (the full size); the handshake characters are the file&apos;s last two, and 00 is a byte in hex.</extracomment>
        <translation>
            <numerusform>le fichier de mise à jour fait %1 octet, et non %2&#xa0;: il n&apos;a pas de caractères de négociation et l&apos;octet de négociation est 00</numerusform>
            <numerusform>le fichier de mise à jour fait %1 octets, et non %2&#xa0;: il n&apos;a pas de caractères de négociation et l&apos;octet de négociation est 00</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2</source>
        <extracomment>%1 bytes long instead of %2 (the full size).</extracomment>
        <translation>
            <numerusform>le fichier de mise à jour fait %1 octet, et non %2</numerusform>
            <numerusform>le fichier de mise à jour fait %1 octets, et non %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex digits; the handshake byte is %5</source>
        <extracomment>%1 and %2: where the two characters stand in the file; %3 %4: the bytes found there, in hex; %5: the handshake byte that follows, in hex.</extracomment>
        <translation>les caractères de négociation (octets %1 et %2 du fichier&#xa0;: %3 %4 en hexadécimal) ne sont pas tous deux des chiffres hexadécimaux&#x202f;; l&apos;octet de négociation est %5</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <extracomment>Two bytes, in hex: &quot;bytes 00 1F&quot;.</extracomment>
        <translation>octets %1</translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3</source>
        <extracomment>%1: the file&apos;s name; %2: its size; %3: the handshake byte, in hex.</extracomment>
        <translation>
            <numerusform>Fichier de mise à jour %1&#xa0;: %2 octet, octet de négociation %3</numerusform>
            <numerusform>Fichier de mise à jour %1&#xa0;: %2 octets, octet de négociation %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes; %3: the handshake byte, in hex; %n: how many ports it is sent to at once.</extracomment>
        <translation>
            <numerusform>Fichier de mise à jour %1&#xa0;: %2 octets, octet de négociation %3&#x202f;; %n port</numerusform>
            <numerusform>Fichier de mise à jour %1&#xa0;: %2 octets, octet de négociation %3&#x202f;; %n ports</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The rows of pelagor-cli --inspect: a label, then its value; sha256 and sha256sum are names.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>size</source>
        <translation>taille</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>handshake</source>
        <translation>négociation</translation>
    </message>
    <message>
        <source>none in the file, byte %1</source>
        <translation>aucun caractère dans le fichier, octet %1</translation>
    </message>
    <message>
        <source>%1, byte %2</source>
        <translation>%1, octet %2</translation>
    </message>
    <message>
        <source>file sha256</source>
        <translation>sha256 du fichier</translation>
    </message>
    <message>
        <source>none: the file is longer than an image (%1 bytes) and is not read to its end</source>
        <translation>aucun&#xa0;: le fichier est plus long qu&apos;une image (%1 octets) et n&apos;est pas lu jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>%1 (the whole file, as sha256sum prints it)</source>
        <translation>%1 (le fichier entier, tel que sha256sum l&apos;affiche)</translation>
    </message>
    <message>
        <source>%1 (the %2 bytes sent)</source>
        <translation>%1 (les %2 octets envoyés)</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>exigé</translation>
    </message>
    <message>
        <source>by %1: the file&apos;s SHA-256 matches</source>
        <translation>par %1&#xa0;: le SHA-256 du fichier correspond</translation>
    </message>
    <message>
        <source>Upgrade file refused: it is not the image pinned</source>
        <translation>Fichier de mise à jour refusé&#xa0;: ce n&apos;est pas l&apos;image exigée</translation>
    </message>
    <message>
        <source>Upgrade file refused: the SHA-256 it is pinned to cannot be read</source>
        <translation>Fichier de mise à jour refusé&#xa0;: le SHA-256 exigé pour lui ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; --sha256 expects %3</source>
        <translation>%1&#xa0;: le SHA-256 du fichier est %2&#x202f;; --sha256 attend %3</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; %3 expects %4</source>
        <translation>%1&#xa0;: le SHA-256 du fichier est %2&#x202f;; %3 attend %4</translation>
    </message>
    <message>
        <source>%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned</source>
        <translation>%1&#xa0;: %2 octets, plus long que toute image (%3 octets), ce n&apos;est donc pas l&apos;image exigée</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is too long for a list of SHA-256s</source>
        <translation>%1 est trop long pour une liste de SHA-256</translation>
    </message>
    <message>
        <source>%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file&apos;s name)</source>
        <translation>%1, ligne %2&#xa0;: ce n&apos;est pas une ligne de sha256sum (64 chiffres hexadécimaux, deux espaces et le nom du fichier)</translation>
    </message>
    <message>
        <source>%1 gives no SHA-256 for %2</source>
        <translation>%1 ne donne aucun SHA-256 pour %2</translation>
    </message>
    <message>
        <source>%1 gives %2 two different SHA-256s (lines %3 and %4)</source>
        <translation>%1 donne à %2 deux SHA-256 différents (lignes %3 et %4)</translation>
    </message>
    <message>
        <source>Upgrade with this file anyway?</source>
        <translation>Mettre à jour avec ce fichier malgré tout&#x202f;?</translation>
    </message>
    <message>
        <source>only part of the entry was written</source>
        <translation>l&apos;entrée n&apos;a été écrite qu&apos;en partie</translation>
    </message>
    <message>
        <source>the upgrade history cannot be read (%1: %2)</source>
        <translation>l&apos;historique des mises à jour ne peut pas être lu (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>No upgrades in the history yet (%1)</source>
        <translation>Aucune mise à jour dans l&apos;historique pour l&apos;instant (%1)</translation>
    </message>
    <message>
        <source>No upgrades in the history match (%1)</source>
        <translation>Aucune mise à jour de l&apos;historique ne correspond (%1)</translation>
    </message>
    <message>
        <source>image</source>
        <extracomment>The columns of pelagor-cli --history --summary, for each image: how many upgrades went well, failed, or failed with nothing written (untouched), the mean times, the first and the last upgrade.</extracomment>
        <translation>image</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échecs</translation>
    </message>
    <message>
        <source>mean ok</source>
        <translation>durée moy.</translation>
    </message>
    <message>
        <source>mean wait</source>
        <translation>attente moy.</translation>
    </message>
    <message>
        <source>first (UTC)</source>
        <translation>première (UTC)</translation>
    </message>
    <message>
        <source>last (UTC)</source>
        <translation>dernière (UTC)</translation>
    </message>
    <message>
        <source>time (UTC)</source>
        <comment>column</comment>
        <extracomment>The columns of pelagor-cli --history: short words, as a table&apos;s heading.</extracomment>
        <translation>date (UTC)</translation>
    </message>
    <message>
        <source>program</source>
        <comment>column</comment>
        <translation>programme</translation>
    </message>
    <message>
        <source>port</source>
        <comment>column</comment>
        <extracomment>The columns of the table after a run over several ports.</extracomment>
        <translation>port</translation>
    </message>
    <message>
        <source>device</source>
        <comment>column</comment>
        <translation>appareil</translation>
    </message>
    <message>
        <source>file</source>
        <comment>column</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>result</source>
        <comment>column</comment>
        <translation>résultat</translation>
    </message>
    <message>
        <source>cause</source>
        <comment>column</comment>
        <translation>cause</translation>
    </message>
    <message>
        <source>blocks</source>
        <comment>column</comment>
        <translation>blocs</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>column</comment>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>Under the transfer window&apos;s bar and on the command line: the port written to, &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot;.</extracomment>
        <translation>Port %1</translation>
    </message>
    <message numerus="yes">
        <source>Elapsed %1 s, %2 ticks</source>
        <extracomment>%1 seconds (&quot;s&quot;), %2 ticks of the 10 ms timer.</extracomment>
        <translation>
            <numerusform>Écoulé&#xa0;: %1 s, %2 top</numerusform>
            <numerusform>Écoulé&#xa0;: %1 s, %2 tops</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 trace lines left out: the output was not read as fast as it came)</source>
        <translation>(%1 lignes de trace omises&#xa0;: la sortie n&apos;a pas été lue aussi vite qu&apos;elle arrivait)</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <extracomment>The progress line of pelagor-cli: block %1 of %2, %1 padded to three characters.</extracomment>
        <translation>bloc %1 sur %2</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <extracomment>%1 is a time (&quot;1:05.3&quot;), on the progress line.</extracomment>
        <translation>encore environ %1</translation>
    </message>
    <message>
        <source>power on</source>
        <extracomment>What a device is at, in the command line&apos;s line for each port: waiting to be switched on, the handshake, sending blocks.</extracomment>
        <translation>allumage</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>programmation</translation>
    </message>
    <message>
        <source>unavailable</source>
        <comment>result</comment>
        <extracomment>A port&apos;s result in the table after a run over several ports: it could not be opened; the user stopped the run.</extracomment>
        <translation>indisponible</translation>
    </message>
    <message>
        <source>stopped</source>
        <comment>result</comment>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>firmware</source>
        <comment>column</comment>
        <translation>micrologiciel</translation>
    </message>
    <message>
        <source>time</source>
        <comment>column</comment>
        <translation>durée</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two ports of a list (&quot;COM1, COM2 or COM3&quot;).</extracomment>
        <translation> ou </translation>
    </message>
    <message>
        <source>%1; nothing was written to %2</source>
        <extracomment>%1: the run&apos;s result; %2: the ports or units not written to.</extracomment>
        <translation>%1&#x202f;; rien n&apos;a été écrit sur %2</translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade OK on all %n devices</source>
        <translation>
            <numerusform>Mise à jour Quorvel réussie sur %n appareil</numerusform>
            <numerusform>Mise à jour Quorvel réussie sur les %n appareils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade failed on %1 of %n devices: %2</source>
        <extracomment>%1 of all %n devices failed; %2: the ports they are on, a list.</extracomment>
        <translation>
            <numerusform>Échec de la mise à jour Quorvel sur %1 appareil sur %n&#xa0;: %2</numerusform>
            <numerusform>Échec de la mise à jour Quorvel sur %1 des %n appareils&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unit %2</source>
        <translation>%1&#xa0;: appareil %2</translation>
    </message>
    <message>
        <source>The port has gone while waiting for a unit, and takes no more: %1</source>
        <translation>Le port a disparu pendant l&apos;attente d&apos;un appareil et n&apos;en accepte plus&#xa0;: %1</translation>
    </message>
    <message>
        <source>the port has gone while waiting for a unit</source>
        <translation>le port a disparu pendant l&apos;attente d&apos;un appareil</translation>
    </message>
    <message>
        <source>No unit was upgraded</source>
        <translation>Aucun appareil n&apos;a été mis à jour</translation>
    </message>
    <message>
        <source>%1 unit %2</source>
        <translation>%1 appareil %2</translation>
    </message>
    <message>
        <source>%1: port unavailable</source>
        <translation>%1&#xa0;: port indisponible</translation>
    </message>
    <message>
        <source>%1: port gone</source>
        <translation>%1&#xa0;: port disparu</translation>
    </message>
    <message>
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %4, unit after unit until Ctrl+C</source>
        <translation>Fichier de mise à jour %1&#xa0;: %2 octets, octet de négociation %3&#x202f;; %4&#xa0;: appareil après appareil jusqu&apos;à Ctrl+C</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s), each</source>
        <extracomment>How many ports wait for units, each on its own: &quot;1 port&quot;, &quot;4 ports, each&quot;.</extracomment>
        <translation>
            <numerusform>%n port</numerusform>
            <numerusform>%n ports, chacun</numerusform>
        </translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The columns of the table of a run unit after unit: how many units each port upgraded, how many failed and how many were left untouched (words that count units, apart from the summary&apos;s that count upgrades).</extracomment>
        <translation>port</translation>
    </message>
    <message>
        <source>device</source>
        <translation>appareil</translation>
    </message>
    <message>
        <source>units</source>
        <translation>appareils</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>unit %1: %2</source>
        <translation>appareil %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>0 done</source>
        <translation>faits&#xa0;: 0</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, last %3</source>
        <translation>faits&#xa0;: %1, échecs&#xa0;: %2, dernier&#xa0;: %3</translation>
    </message>
    <message>
        <source>unit %1 %2</source>
        <translation>appareil %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>port gone</source>
        <translation>port disparu</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>built-in serial port, %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>port série intégré, %1</translation>
    </message>
    <message>
        <source>USB serial adapter %1:%2</source>
        <extracomment>An adapter that names no product: its vendor and product ids, in hex.</extracomment>
        <translation>adaptateur série USB %1:%2</translation>
    </message>
    <message>
        <source>%1, the system console</source>
        <extracomment>%1 describes a port: &quot;built-in serial port, ttyS0&quot;.</extracomment>
        <translation>%1, la console système</translation>
    </message>
    <message>
        <source>by the socket it is plugged into, as another adapter has its serial number</source>
        <extracomment>How a port is known from one plugging to the next, after &quot;known&quot;: &quot;known by its serial number&quot;.</extracomment>
        <translation>à la prise où il est branché, car un autre adaptateur a le même numéro de série</translation>
    </message>
    <message>
        <source>by its serial number</source>
        <translation>à son numéro de série</translation>
    </message>
    <message>
        <source>by the socket it is plugged into</source>
        <translation>à la prise où il est branché</translation>
    </message>
    <message>
        <source>by its node</source>
        <translation>à son fichier de périphérique</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>A program that has the port open: its name, and its process id.</extracomment>
        <translation>%1 (pid %2)</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>programme inconnu</translation>
    </message>
    <message>
        <source>%1, set by %2</source>
        <extracomment>Where a COM leads: %1 is a device path, %2 the variable that names it (PELAGOR_COM1); &quot;not there&quot;: nothing is at that path now.</extracomment>
        <translation>%1, défini par %2</translation>
    </message>
    <message>
        <source>%1, set by %2, not there</source>
        <translation>%1, défini par %2, absent</translation>
    </message>
    <message>
        <source>%1, set in the settings</source>
        <extracomment>Where a COM leads: %1 is a device path named in the settings.</extracomment>
        <translation>%1, défini dans les réglages</translation>
    </message>
    <message>
        <source>%1, set in the settings, not there</source>
        <translation>%1, défini dans les réglages, absent</translation>
    </message>
    <message>
        <source>not known: %1</source>
        <extracomment>Where a COM leads cannot be known; %1 says why.</extracomment>
        <translation>inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>nothing plugged in</source>
        <extracomment>Beside a COM: no port is there for it.</extracomment>
        <translation>rien de branché</translation>
    </message>
    <message>
        <source>set by %1</source>
        <extracomment>Where a COM comes from: a variable, PELAGOR_COM1.</extracomment>
        <translation>défini par %1</translation>
    </message>
    <message>
        <source>set in the settings, %1</source>
        <extracomment>%1 names the setting: Ports/COM1.</extracomment>
        <translation>défini dans les réglages, %1</translation>
    </message>
    <message>
        <source>given to the adapter %1, known %2: %3</source>
        <extracomment>%1: the adapter (&quot;FT232R USB UART, FTDI&quot;); %2: how it is known (&quot;by its serial number&quot;); %3: what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>attribué à l&apos;adaptateur %1, reconnu %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>given to the built-in serial port %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>attribué au port série intégré %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1</source>
        <extracomment>The number is kept for a port that is not plugged in; %1 is what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>rien de branché&#x202f;; réservé à %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1 (%2)</source>
        <extracomment>%1: the port (&quot;USB Serial&quot;); %2: what it is known by.</extracomment>
        <translation>rien de branché&#x202f;; réservé à %1 (%2)</translation>
    </message>
    <message>
        <source>is not one of COM1 to COM4</source>
        <extracomment>After a port&apos;s name, as the user gave it: &quot;COM7 is not one of COM1 to COM4&quot;. COM1 to COM4 are names: keep them.</extracomment>
        <translation>n&apos;est pas l&apos;un des ports COM1 à COM4</translation>
    </message>
    <message>
        <source>cannot be looked up: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 cannot be looked up: ...&quot;; %1 says why.</extracomment>
        <translation>ne peut pas être recherché&#xa0;: %1</translation>
    </message>
    <message>
        <source>leads to no port now; the COM numbers that do: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 leads to no port now; ...&quot;; %1 lists the COMs that lead somewhere.</extracomment>
        <translation>ne mène pour l&apos;instant à aucun port&#x202f;; les numéros COM qui mènent à un port&#xa0;: %1</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that do: %2</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: the COMs that lead somewhere.</extracomment>
        <translation>ne mène pour l&apos;instant à aucun port (il est réservé à %1, qui n&apos;est pas branché)&#x202f;; les numéros COM qui mènent à un port&#xa0;: %2</translation>
    </message>
    <message>
        <source>leads to no port now; no COM number does: plug in a serial adapter, or name a port with %1 or the setting %2</source>
        <extracomment>After a COM&apos;s name; %1: a variable (PELAGOR_COM2); %2: a setting (Ports/COM2): names, keep them.</extracomment>
        <translation>ne mène pour l&apos;instant à aucun port, et aucun numéro COM ne mène à un port&#xa0;: branchez un adaptateur série, ou désignez un port avec %1 ou le réglage %2</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); no COM number does: plug in a serial adapter, or name a port with %2 or the setting %3</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: a variable; %3: a setting.</extracomment>
        <translation>ne mène pour l&apos;instant à aucun port (il est réservé à %1, qui n&apos;est pas branché), et aucun numéro COM ne mène à un port&#xa0;: branchez un adaptateur série, ou désignez un port avec %2 ou le réglage %3</translation>
    </message>
    <message>
        <source>%1, not plugged in</source>
        <extracomment>Beside a COM: the port its number is kept for (%1, &quot;USB Serial&quot;), not plugged in; or reached now through another COM, %2.</extracomment>
        <translation>%1, non branché</translation>
    </message>
    <message>
        <source>%1, which %2 leads to now</source>
        <translation>%1, auquel mène maintenant %2</translation>
    </message>
    <message>
        <source>kept for %1 (%2), which %3 leads to now</source>
        <extracomment>%1: the port; %2: what it is known by; %3: the other COM.</extracomment>
        <translation>réservé à %1 (%2), auquel mène maintenant %3</translation>
    </message>
    <message>
        <source>leads to no port now: the port it is kept for, %1, is reached as %2 now</source>
        <extracomment>After a COM&apos;s name; %1: the port; %2: the COM that leads to it now.</extracomment>
        <translation>ne mène pour l&apos;instant à aucun port&#xa0;: le port auquel il est réservé, %1, est maintenant accessible par %2</translation>
    </message>
    <message>
        <source>%1, interface %2</source>
        <extracomment>One port of an adapter with several: &quot;Dual RS232-HS, FTDI, interface 1&quot;.</extracomment>
        <translation>%1, interface %2</translation>
    </message>
    <message>
        <source>Waiting for a COM number (unplug a port, then Forget Unplugged): %1</source>
        <extracomment>In the Setup dialog; Forget Unplugged is its button&apos;s name: write it as that button is translated. %1 lists the waiting ports.</extracomment>
        <translation>En attente d&apos;un numéro COM (débranchez un port, puis «&#xa0;Oublier les débranchés&#xa0;»)&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is free again; it was kept for %2</source>
        <extracomment>What forgetting a COM number came to; %1 is the COM, %2 the port it was kept for.</extracomment>
        <translation>%1 est de nouveau libre&#x202f;; il était réservé à %2</translation>
    </message>
    <message>
        <source>%1 is kept for no port</source>
        <translation>%1 n&apos;est réservé à aucun port</translation>
    </message>
    <message>
        <source>%1 stays: its port (%2) is plugged in; unplug it to forget its number</source>
        <extracomment>%1: the COM; %2: its port, which is plugged in.</extracomment>
        <translation>%1 reste attribué&#xa0;: son port (%2) est branché&#x202f;; débranchez-le pour oublier son numéro</translation>
    </message>
    <message>
        <source>no COM number is kept for a port that is not plugged in</source>
        <translation>aucun numéro COM n&apos;est réservé à un port débranché</translation>
    </message>
    <message>
        <source>leads to no port now, not to what Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <extracomment>After the COM&apos;s label; Setup, ComPort names the menus: write them as translated. %1 is what the dialog showed beside that COM.</extracomment>
        <translation>ne mène plus à aucun port, ni à ce que Configuration, Port COM affichait pour lui quand vous l&apos;avez choisi (%1)&#x202f;; rien n&apos;a été envoyé&#xa0;: choisissez de nouveau le port</translation>
    </message>
    <message>
        <source>is another port now than Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <translation>mène maintenant à un autre port que celui que Configuration, Port COM affichait pour lui quand vous l&apos;avez choisi (%1)&#x202f;; rien n&apos;a été envoyé&#xa0;: choisissez de nouveau le port</translation>
    </message>
    <message>
        <source>the COM numbers cannot be kept (%1); they hold for this run only</source>
        <extracomment>%1 says what went wrong with the file that keeps them.</extracomment>
        <translation>les numéros COM ne peuvent pas être conservés (%1)&#x202f;; ils ne valent que pour cette exécution</translation>
    </message>
    <message>
        <source>the serial number %1 is shared by more than one adapter (%2): each is known by the USB socket it is plugged into, and keeps its COM number only in that socket</source>
        <extracomment>%1: a USB serial number; %2: the adapters.</extracomment>
        <translation>le numéro de série %1 est partagé par plusieurs adaptateurs (%2)&#xa0;: chacun est reconnu à la prise USB où il est branché, et ne garde son numéro COM que dans cette prise</translation>
    </message>
    <message>
        <source>another program has held it for over two seconds</source>
        <extracomment>Why the COM numbers could not be had: their file, &quot;it&quot;.</extracomment>
        <translation>un autre programme le bloque depuis plus de deux secondes</translation>
    </message>
    <message>
        <source>the program was stopped while another program had its turn</source>
        <translation>le programme a été arrêté pendant qu&apos;un autre programme avait son tour</translation>
    </message>
    <message>
        <source>larger than %1 KiB, which no file of COM numbers is: it is not read, and left as it is</source>
        <translation>plus de %1 Kio, ce que n&apos;atteint aucun fichier de numéros COM&#xa0;: il n&apos;est pas lu et reste tel quel</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2): the COM numbers are kept without taking turns with other programs, which may each give a port a number of its own at once</source>
        <translation>%1 ne peut pas être verrouillé (%2)&#xa0;: les numéros COM sont conservés sans coordination avec les autres programmes, qui peuvent chacun donner au même moment un numéro différent à un même port</translation>
    </message>
    <message>
        <source>the settings cannot be read (%1: %2)</source>
        <translation>les réglages ne peuvent pas être lus (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Serial ports:</source>
        <extracomment>The headings of pelagor-cli --list-ports.</extracomment>
        <translation>Ports série&#xa0;:</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>aucun trouvé</translation>
    </message>
    <message>
        <source>COM ports:</source>
        <translation>Ports COM&#xa0;:</translation>
    </message>
    <message>
        <source>USB id</source>
        <extracomment>Field names in pelagor-cli --list-ports (&quot;by-id&quot; and &quot;by-path&quot; are udev&apos;s folder names and stay as they are).</extracomment>
        <translation>identifiant USB</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>fabricant</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produit</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>numéro de série</translation>
    </message>
    <message>
        <source>none yet: udev has not finished setting it up</source>
        <translation>aucun pour l&apos;instant&#xa0;: udev n&apos;a pas fini de configurer le port</translation>
    </message>
    <message>
        <source>%1 by number, but %2 leads elsewhere</source>
        <translation>%1 par numéro, mais %2 mène ailleurs</translation>
    </message>
    <message>
        <source>none: COM1 to COM4 are held; forget one whose port is not plugged in (pelagor-cli --forget COMn or --forget unplugged)</source>
        <translation>aucun&#xa0;: COM1 à COM4 sont pris&#x202f;; oubliez-en un dont le port n&apos;est pas branché (pelagor-cli --forget COMn ou --forget unplugged)</translation>
    </message>
    <message>
        <source>%1, numbered %2, for this run only</source>
        <extracomment>The COM of a port in --list-ports; %1: the COM; %2: how the port is known (&quot;by its serial number&quot;).</extracomment>
        <translation>%1, port reconnu %2, pour cette exécution seulement</translation>
    </message>
    <message>
        <source>%1, numbered %2</source>
        <translation>%1, port reconnu %2</translation>
    </message>
    <message>
        <source>%1, %2, for this run only</source>
        <translation>%1, %2, pour cette exécution seulement</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, missing</source>
        <extracomment>Where a COM leads, in --list-ports: %1 the COM, %2 a path, %3 why (&quot;given to the adapter ...&quot;); %4 the node the path is.</extracomment>
        <translation>%1 -&gt; %2 (%3), pour cette exécution seulement, absent</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), missing</source>
        <translation>%1 -&gt; %2 (%3), absent</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, which is %4</source>
        <translation>%1 -&gt; %2 (%3), pour cette exécution seulement, c&apos;est-à-dire %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), which is %4</source>
        <translation>%1 -&gt; %2 (%3), c&apos;est-à-dire %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only</source>
        <translation>%1 -&gt; %2 (%3), pour cette exécution seulement</translation>
    </message>
    <message>
        <source>USB serial adapters without a serial port:</source>
        <translation>Adaptateurs série USB sans port série&#xa0;:</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>adaptateur série USB</translation>
    </message>
    <message>
        <source>%1 (%2) at USB %3</source>
        <extracomment>An adapter without a port: %1 its chip (&quot;CH340&quot;); %2 its ids and what it says of itself; %3 where it is on the USB (&quot;1-1&quot;).</extracomment>
        <translation>%1 (%2) en USB %3</translation>
    </message>
    <message>
        <source>a program has taken it over (through usbfs)</source>
        <extracomment>Why an adapter has no serial port; usbfs is a name, keep it.</extracomment>
        <translation>un programme en a pris le contrôle (par usbfs)</translation>
    </message>
    <message>
        <source>no driver is bound to it: this system may have no driver for it, or the driver&apos;s module is not loaded</source>
        <translation>aucun pilote ne lui est associé&#xa0;: ce système n&apos;a peut-être pas de pilote pour lui, ou le module du pilote n&apos;est pas chargé</translation>
    </message>
    <message>
        <source>no driver is bound to it</source>
        <translation>aucun pilote ne lui est associé</translation>
    </message>
    <message>
        <source>its driver, %1, made no serial port</source>
        <translation>son pilote, %1, n&apos;a créé aucun port série</translation>
    </message>
    <message>
        <source>%1; the udev rules file %2 names its ids and may hand it to another program (%3): if you do not need that program, remove the package that owns that file, then plug the adapter in again</source>
        <extracomment>%1: why the adapter has no port; %2: a udev rules file; %3: what it starts.</extracomment>
        <translation>%1&#x202f;; le fichier de règles udev %2 cite ses identifiants et peut le confier à un autre programme (%3)&#xa0;: si vous n&apos;avez pas besoin de ce programme, supprimez le paquet auquel appartient ce fichier, puis rebranchez l&apos;adaptateur</translation>
    </message>
    <message>
        <source>%1 sets %2</source>
        <extracomment>%1 is a udev rules file; %2 the keys it sets.</extracomment>
        <translation>%1 définit %2</translation>
    </message>
    <message>
        <source>%1 sets nothing for it</source>
        <translation>%1 ne définit rien pour lui</translation>
    </message>
    <message>
        <source>%1 only sets who may use it (%2)</source>
        <translation>%1 ne définit que qui peut l&apos;utiliser (%2)</translation>
    </message>
    <message>
        <source>%1; udev rules files name its ids, none known to hand it to another program: %2</source>
        <extracomment>%1: why the adapter has no port; %2: what each rules file sets.</extracomment>
        <translation>%1&#x202f;; des fichiers de règles udev citent ses identifiants, aucun n&apos;est connu pour le confier à un autre programme&#xa0;: %2</translation>
    </message>
    <message>
        <source>no port given</source>
        <translation>aucun port indiqué</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>déjà ouvert dans ce programme</translation>
    </message>
    <message>
        <source>Unsupported line settings &quot;%1&quot;</source>
        <translation>Réglages de ligne «&#xa0;%1&#xa0;» non pris en charge</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Aucun appareil de ce type</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Device or resource busy (in use by another program)</source>
        <translation>Appareil ou ressource occupé (utilisé par un autre programme)</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported</source>
        <translation>1,5 bit d&apos;arrêt n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>low latency not offered (%1)</source>
        <translation>faible latence non proposée (%1)</translation>
    </message>
    <message>
        <source>low latency already on</source>
        <translation>faible latence déjà activée</translation>
    </message>
    <message>
        <source>low latency refused (%1)</source>
        <translation>faible latence refusée (%1)</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>faible latence activée</translation>
    </message>
    <message>
        <source>%1 is named twice; give each port once</source>
        <translation>%1 est indiqué deux fois&#x202f;; indiquez chaque port une seule fois</translation>
    </message>
    <message>
        <source>%1 and %2 are the same device (%3); give each port once</source>
        <translation>%1 et %2 sont le même appareil (%3)&#x202f;; indiquez chaque port une seule fois</translation>
    </message>
    <message>
        <source>ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager keeps it off)</source>
        <translation>ModemManager sonde les nouveaux ports série à la recherche de modems&#xa0;: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager le garde arrêté)</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty (if no braille display is used here)</source>
        <translation>brltty prend les adaptateurs série USB pour des afficheurs braille&#xa0;: sudo apt-get remove brltty (si aucun afficheur braille n&apos;est utilisé ici)</translation>
    </message>
    <message>
        <source>Upgrading a Quorvel&apos;s firmware</source>
        <translation>Mise à jour du micrologiciel d&apos;un Quorvel</translation>
    </message>
    <message>
        <source>no system bus (%1): the machine may sleep during the upgrade</source>
        <translation>pas de bus système (%1)&#xa0;: l&apos;ordinateur peut se mettre en veille pendant la mise à jour</translation>
    </message>
    <message>
        <source>the system bus passes no file descriptors: the machine may sleep during the upgrade</source>
        <translation>le bus système ne transmet pas de descripteurs de fichier&#xa0;: l&apos;ordinateur peut se mettre en veille pendant la mise à jour</translation>
    </message>
    <message>
        <source>logind does not hold off sleep (%1): the machine may sleep during the upgrade</source>
        <translation>logind n&apos;empêche pas la mise en veille (%1)&#xa0;: l&apos;ordinateur peut se mettre en veille pendant la mise à jour</translation>
    </message>
    <message>
        <source>logind gave no lock: the machine may sleep during the upgrade</source>
        <translation>logind n&apos;a donné aucun verrou&#xa0;: l&apos;ordinateur peut se mettre en veille pendant la mise à jour</translation>
    </message>
    <message>
        <source>logind holds off sleep until the upgrade ends</source>
        <translation>logind empêche la mise en veille jusqu&apos;à la fin de la mise à jour</translation>
    </message>
    <message>
        <source>the system bus (%1) does not answer: the machine may sleep during the upgrade</source>
        <translation>le bus système (%1) ne répond pas&#xa0;: l&apos;ordinateur peut se mettre en veille pendant la mise à jour</translation>
    </message>
    <message>
        <source>the system bus (%1) is not on a local socket: the machine may sleep during the upgrade</source>
        <translation>le bus système (%1) n&apos;est pas sur un socket local&#xa0;: l&apos;ordinateur peut se mettre en veille pendant la mise à jour</translation>
    </message>
    <message>
        <source>it closed the connection at once</source>
        <translation>il a fermé la connexion aussitôt</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard</source>
        <translation>Assistant de mise à jour Quorvel</translation>
    </message>
    <message>
        <source>Frees the COM numbers kept for ports that are not plugged in</source>
        <extracomment>What a screen reader says of the Forget Unplugged button.</extracomment>
        <translation>Libère les numéros COM réservés à des ports qui ne sont pas branchés</translation>
    </message>
    <message>
        <source>looking…</source>
        <translation>recherche…</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard V1.0</source>
        <translation>Assistant de mise à jour Quorvel V1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>L&apos;impression a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>La page n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante par défaut.</translation>
    </message>
    <message>
        <source>no temporary folder for the PDF (%1)</source>
        <translation>pas de dossier temporaire pour le PDF (%1)</translation>
    </message>
    <message>
        <source>the PDF could not be made in full in %1</source>
        <translation>le PDF n&apos;a pas pu être créé en entier dans %1</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>Un seul fichier peut être ouvert.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <extracomment>After an error in what the program was given, on a line of its own.</extracomment>
        <translation>Essayez --help.</translation>
    </message>
    <message>
        <source>Follow these steps to upgrade your Quorvel’s firmware.  You can only upgrade one Quorvel at a time.</source>
        <extracomment>The instructions page, line by line: the heading, drawn in blue. Quorvel is the device&apos;s name; Quorvel Remote Software is a program&apos;s name.</extracomment>
        <translation>Voici comment mettre à jour le micrologiciel de votre Quorvel.  Ne mettez à jour qu&apos;un Quorvel à la fois.</translation>
    </message>
    <message>
        <source>1.   Go to %1 and choose Quorvel-Firmware Upgrades.</source>
        <extracomment>A step of the page: keep the number, its full stop and the three spaces after it. %1 is the address of the maker&apos;s download page; &quot;Quorvel-Firmware Upgrades&quot; is the name of a page there.</extracomment>
        <translation>1.   Allez sur %1 et choisissez «&#xa0;Quorvel-Firmware Upgrades&#xa0;».</translation>
    </message>
    <message>
        <source>      Follow the instructions and download the latest Quorvel firmware. Note where you save the file.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front.</extracomment>
        <translation>      Suivez les instructions et téléchargez le dernier micrologiciel Quorvel. Notez où vous l&apos;enregistrez.</translation>
    </message>
    <message>
        <source>2.   Save your Quorvel programs to your PC.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>2.   Sauvegardez vos programmes Quorvel sur votre PC.</translation>
    </message>
    <message>
        <source>      You can do this using the Upload function in Quorvel Remote Software.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front. Upload is a function of Quorvel Remote Software, as that program names it.</extracomment>
        <translation>      Vous pouvez le faire avec la fonction Upload de Quorvel Remote Software.</translation>
    </message>
    <message>
        <source>3.   Power off and disconnect all audio cables from the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>3.   Éteignez le Quorvel et débranchez-en tous les câbles audio.</translation>
    </message>
    <message>
        <source>4.   Connect an RS232 serial cable from the Quorvel to your computer’s serial port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>4.   Reliez le Quorvel au port série de votre ordinateur avec un câble série RS232.</translation>
    </message>
    <message>
        <source>5.   Choose &lt;Setup-ComPort&gt; from the menus above, and select your com port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;Setup-ComPort&gt; names the menu Setup and its item ComPort: write them as the menus are translated, between &lt; and &gt;.</extracomment>
        <translation>5.   Choisissez &lt;Configuration-Port COM&gt; dans les menus ci-dessus, puis sélectionnez votre port COM.</translation>
    </message>
    <message>
        <source>6.   Choose &lt;File-Upgrade&gt; from the menus above, and power on the Quorvel when prompted.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;File-Upgrade&gt; names the menu File and its item Upgrade, as translated.</extracomment>
        <translation>6.   Choisissez &lt;Fichier-Mettre à jour&gt; dans les menus ci-dessus et allumez le Quorvel à l&apos;invite.</translation>
    </message>
    <message>
        <source>7.   The transfer progress window will open showing the progress of the upgrade.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>7.   La fenêtre de progression du transfert s&apos;ouvre et montre l&apos;avancement de la mise à jour.</translation>
    </message>
    <message>
        <source>8.   When transfer is over click OK to complete the process.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. OK is the result box&apos;s button, as Qt names it in the language.</extracomment>
        <translation>8.   Une fois le transfert terminé, cliquez sur OK pour achever l&apos;opération.</translation>
    </message>
    <message>
        <source>9.   Cycle the power off then on and check for normal operation of the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>9.   Éteignez puis rallumez le Quorvel, et vérifiez qu&apos;il fonctionne normalement.</translation>
    </message>
    <message>
        <source>      You are ready to go!</source>
        <extracomment>The page&apos;s last line: keep the six spaces in front.</extracomment>
        <translation>      Votre Quorvel est prêt&#x202f;!</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>result</comment>
        <translation>intact</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>units</comment>
        <translation>échecs</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>units</comment>
        <translation>intacts</translation>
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
        <translation> ; </translation>
    </message>
    <message numerus="yes">
        <source>%1 on all %n units</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade OK&quot;); %n units were upgraded, one after another.</extracomment>
        <translation>
            <numerusform>%1 sur %n appareil</numerusform>
            <numerusform>%1 sur les %n appareils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 of %n units: %3</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade failed&quot;); %2 of all %n units failed; %3: which, a list.</extracomment>
        <translation>
            <numerusform>%1 sur %2 de %n appareil : %3</numerusform>
            <numerusform>%1 sur %2 des %n appareils : %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <comment>COM label</comment>
        <extracomment>A COM as the transfer window and the result name it: %1 the COM, %2 the device path it leads to, %3 the port (&quot;FT232R USB UART, FTDI, ttyUSB0&quot;).</extracomment>
        <translation>%1 (%2 : %3)</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;ComPort</source>
        <extracomment>The item that chooses the serial port (COM1 to COM4).</extracomment>
        <translation>&amp;Port COM</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Upgrade Wizard...</source>
        <extracomment>Quorvel Upgrade Wizard is the program&apos;s name, as its window title is translated.</extracomment>
        <translation>À &amp;propos de l&apos;Assistant de mise à jour Quorvel...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The button that goes on with an upgrade file that warned.</extracomment>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Prints the instructions page on the default printer, without a dialog, and ends.</source>
        <translation>Imprime la page d&apos;instructions sur l&apos;imprimante par défaut, sans boîte de dialogue, et quitte.</translation>
    </message>
    <message>
        <source>Writes the instructions page to a PDF file and ends.</source>
        <extracomment>&quot;file&quot; is what --print-to-pdf takes, in pelagor --help: &quot;--print-to-pdf &lt;file&gt;&quot;.</extracomment>
        <translation>Écrit la page d&apos;instructions dans un fichier PDF et quitte.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The wizard&apos;s one argument, in pelagor --help: its name, what it is, and how the usage line shows it.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Starts with File, Upgrade, the upgrade file chosen in its folder.</source>
        <extracomment>&quot;image&quot; is what --upgrade takes, in pelagor --help. File, Upgrade names the menu and its item, as translated.</extracomment>
        <translation>Démarre sur Fichier, Mettre à jour, le fichier de mise à jour choisi dans son dossier.</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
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
        <translation>Met à jour le micrologiciel d&apos;un appareil Quorvel par un port série.
Configuration, Port COM propose COM1 à COM4. Chaque port série présent reçoit
un numéro COM qui lui est propre la première fois qu&apos;il est vu, le plus bas qui
soit libre (les ports intégrés d&apos;abord, puis les adaptateurs USB selon leur
prise), et le garde, branché ou non, jusqu&apos;à ce que vous l&apos;oubliiez (Oublier
les débranchés, ou pelagor-cli --forget)&#x202f;; un adaptateur est reconnu à son
numéro de série, ou, s&apos;il n&apos;en a pas, à sa prise.
PELAGOR_COM1..PELAGOR_COM4, ou le réglage Ports/COM1..COM4, désignent à la
place un fichier de périphérique pour un COM. pelagor-cli --list-ports montre
où chacun mène.</translation>
    </message>
    <message>
        <source>A file to open as the document (read only).</source>
        <translation>Un fichier à ouvrir comme document (en lecture seule).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>About Quorvel Upgrader</source>
        <extracomment>The About box&apos;s title; Quorvel Upgrader is the program&apos;s short name.</extracomment>
        <translation>À propos de l&apos;outil de mise à jour Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a dialog and takes its choice.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program Data Files (*.img)</source>
        <extracomment>The file dialog&apos;s one filter: its name, then the pattern, which must stay &quot;(*.img)&quot; as it is.</extracomment>
        <translation>Fichiers de données de programme (*.img)</translation>
    </message>
    <message>
        <source>Quorvel Upgrader Update</source>
        <extracomment>The transfer window&apos;s title.</extracomment>
        <translation>Mise à jour Quorvel</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The box around the transfer window&apos;s progress bar.</extracomment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <extracomment>The title of the dialog that Setup, ComPort opens.</extracomment>
        <translation>Configuration du port COM</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <extracomment>The box around COM1 to COM4 (names, which stay as they are).</extracomment>
        <translation>Ports COM</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a dialog and leaves everything as it was.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Forget Unplugged</source>
        <extracomment>The button that frees the COM numbers kept for ports that are not plugged in; other texts name it (&quot;then Forget Unplugged&quot;).</extracomment>
        <translation>&amp;Oublier les débranchés</translation>
    </message>
</context>
</TS>
