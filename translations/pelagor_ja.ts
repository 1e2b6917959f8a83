<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Cli</name>
    <message>
        <source>--port wants COM1..COM4 or a device path</source>
        <extracomment>An error in what pelagor-cli was given; options and COM1..COM4 stay as they are.</extracomment>
        <translation>--port には COM1..COM4 かデバイスのパスを指定してください</translation>
    </message>
    <message>
        <source>%1: the ports are COM1 to COM4; give a device path for any other</source>
        <extracomment>%1 is the COM given (COM7).</extracomment>
        <translation>%1: ポートは COM1～COM4 です。それ以外はデバイスのパスで指定してください</translation>
    </message>
    <message>
        <source>--forget wants COM1..COM4 or unplugged</source>
        <translation>--forget には COM1..COM4 か unplugged を指定してください</translation>
    </message>
    <message>
        <source>usage: pelagor-cli [options] FILE.img
       pelagor-cli --inspect FILE.img
       pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</source>
        <extracomment>pelagor-cli --help, its first lines: keep the command lines as they are, except the words in capitals (FILE, PORT, N, TIME) if wanted.</extracomment>
        <translation>使い方: pelagor-cli [オプション] FILE.img
        pelagor-cli --inspect FILE.img
        pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</translation>
    </message>
    <message>
        <source>Upgrades Quorvel devices from FILE.img over serial ports, one device on each port, all at once.
</source>
        <translation>FILE.img で複数のシリアルポートの Quorvel 機器を同時にアップグレードします（各ポ
ートに 1 台）。
</translation>
    </message>
    <message>
        <source>  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device path (default COM1);
                    give it again for each further device
</source>
        <translation>  -p, --port PORT   COM1..COM4（ウィザードと同じ番号）またはデバイスのパス（既定
                    は COM1）。機器を増やすごとにもう一度指定します
</translation>
    </message>
    <message>
        <source>  --list-ports      list the serial ports (node, by-id and by-path names, USB ids, maker,
                    product, serial number, COM number) and where COM1..COM4 lead and
                    why, then exit; with --json as one JSON array
</source>
        <translation>  --list-ports      シリアルポート（デバイスノード、by-id 名と by-path 名、USB
                    ID、メーカー、製品、シリアル番号、COM 番号）と、COM1..COM4
                    の接続先とその理由を表示して終了します。--json を付けると 1
                    つの JSON 配列で出力します
</translation>
    </message>
    <message>
        <source>  --forget COMn     free the COM number of a port that is not plugged in, then say where
                    COM1..COM4 lead; --forget unplugged frees every such number
</source>
        <translation>  --forget COMn     接続されていないポートの COM 番号を解放し、COM1..COM4 の接続
                    先を表示します。--forget unplugged はそのような番号をすべて
                    解放します
</translation>
    </message>
    <message>
        <source>  --trace           every frame sent and every byte received, in hex, on stderr
</source>
        <translation>  --trace           送信したフレームと受信したバイトをすべて 16 進で stderr に出
                    力
</translation>
    </message>
    <message>
        <source>  -q, --quiet       print only the final line (with several ports, the summary too)
</source>
        <translation>  -q, --quiet       最後の行だけを表示（複数のポートでは集計も表示）
</translation>
    </message>
    <message>
        <source>  --json            JSON Lines on stdout instead of the text: start, status, progress,
                    warning, interrupted, result and summary events
</source>
        <translation>  --json            テキストの代わりに JSON Lines を stdout に出力: start、
                    status、progress、warning、interrupted、result、summary の各
                    イベント
</translation>
    </message>
    <message>
        <source>  --unit LABEL      the unit on the port given just before (with no -p, on COM1): its label
                    or serial number, for the record
</source>
        <translation>  --unit LABEL      直前に指定したポート（-p がなければ COM1）の機器のラベルまた
                    はシリアル番号（記録用）
</translation>
    </message>
    <message>
        <source>  --station NAME    the bench&apos;s name for the record (default: the setting Bench/Station)
</source>
        <translation>  --station NAME    記録用のステーション名（既定は設定 Bench/Station）
</translation>
    </message>
    <message>
        <source>  --operator NAME   who runs the bench, for the record
</source>
        <translation>  --operator NAME   ステーションの作業者名（記録用）
</translation>
    </message>
    <message>
        <source>  --no-history      do not add this upgrade to the upgrade history
</source>
        <translation>  --no-history      このアップグレードをアップグレード履歴に追加しない
</translation>
    </message>
    <message>
        <source>  --no-journal      do not send this upgrade&apos;s record to the system journal
</source>
        <translation>  --no-journal      このアップグレードの記録をシステムジャーナルに送らない
</translation>
    </message>
    <message>
        <source>  --history [N]     print the last N entries of the upgrade history (default 20), then exit;
                    with --since or --until, or --summary, every entry unless N is given
</source>
        <translation>  --history [N]     アップグレード履歴の最新 N 件（既定は 20 件）を表示して終了
                    します。--since か --until、または --summary を付けると、N
                    の指定がなければ全件を表示します
</translation>
    </message>
    <message>
        <source>  --since TIME      --history from TIME on (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</source>
        <translation>  --since TIME      TIME 以降の --history（today、yesterday、2024-03-01、
                    2024-03-01 14:30）
</translation>
    </message>
    <message>
        <source>  --until TIME      --history up to TIME
</source>
        <translation>  --until TIME      TIME までの --history
</translation>
    </message>
    <message>
        <source>  --ok              --history of the upgrades that went well
</source>
        <translation>  --ok              成功したアップグレードの --history
</translation>
    </message>
    <message>
        <source>  --failed          --history of those that failed, blocks written or untouched
</source>
        <translation>  --failed          失敗したアップグレード（ブロックを書き込んだもの、未変更のも
                    の）の --history
</translation>
    </message>
    <message>
        <source>  --csv             --history as CSV, for a spreadsheet
</source>
        <translation>  --csv             表計算ソフト用に --history を CSV で出力
</translation>
    </message>
    <message>
        <source>  --summary         --history as a summary per image: OK, failed after blocks were written,
                    failed with nothing written (untouched), and the times
</source>
        <translation>  --summary         イメージごとの --history の集計: 成功、ブロック書き込み後の
                    失敗、何も書き込まずに失敗（未変更）、および所要時間
</translation>
    </message>
    <message>
        <source>  --inspect         print what FILE.img would send (size, handshake byte, SHA-256s) and
                    warn where it does not look like an upgrade file; sends nothing
</source>
        <translation>  --inspect         FILE.img が何を送るか（サイズ、ハンドシェイクバイト、
                    SHA-256）を表示し、アップグレードファイルらしくない点があれ
                    ば警告します。何も送信しません
</translation>
    </message>
    <message>
        <source>  --sha256 HEX      refuse FILE.img unless its SHA-256, of the whole file as sha256sum
                    prints it, is HEX; FILE.img.sha256 beside it, when there is one, is
                    checked the same way; a refused file opens no port (exit status 3)
</source>
        <translation>  --sha256 HEX      ファイル全体の SHA-256（sha256sum の出力と同じ）が HEX でな
                    ければ FILE.img を拒否します。隣に FILE.img.sha256 があれば
                    同様に照合します。拒否したファイルではポートを開きません（終
                    了ステータス 3）
</translation>
    </message>
    <message>
        <source>  --repeat          unit after unit: once a unit&apos;s upgrade has ended, each port waits for
                    the next unit&apos;s start byte, for as long as it takes, until Ctrl+C
</source>
        <translation>  --repeat          1 台ずつ順に: 1 台のアップグレードが終わると、各ポートは
                    Ctrl+C まで、時間の制限なく次の機器の開始バイトを待ちます
</translation>
    </message>
    <message>
        <source>  --bell            ring the terminal&apos;s bell at each result
</source>
        <translation>  --bell            結果が出るたびに端末のベルを鳴らす
</translation>
    </message>
    <message>
        <source>  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;
                    0 runs the ticks back to back, for tests
</source>
        <translation>  --tick-ms N       ティックの周期（ミリ秒、0..1000、既定は 10）。待ち時間はすべ
                    てこれに比例します。0 ではティックを間を置かずに実行します
                    （テスト用）
</translation>
    </message>
    <message>
        <source>  -h, --help        this text
</source>
        <translation>  -h, --help        このヘルプ
</translation>
    </message>
    <message>
        <source>  -V, --version     the program&apos;s version
</source>
        <translation>  -V, --version     プログラムのバージョン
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
        <translation>COM 番号: シリアルポートはすべて、初めて検出されたときに COM1..COM4 のうち空いて
いる最小の番号を受け取り（内蔵ポートが先、次に USB アダプターを差し込み口の順
に）、接続されているかどうかにかかわらず、解放するまでその番号を保ちます。アダプ
ターはシリアル番号で、シリアル番号がなければ差し込み口で識別されます。
4 つとも使われている間は、新しいポートには番号が付きません。
PELAGOR_COMn、なければ設定 Ports/COMn で、COMn の代わりのデバイスノードを指定で
きます。
どのポートにもつながっていない COM はすぐに失敗します（終了ステータス 4）。
</translation>
    </message>
    <message>
        <source>exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any port), 2 usage error,
3 upgrade file cannot be opened or is not the one pinned, 4 port unavailable (not a single
port could be opened), 130 interrupted (with --repeat, how it ends: whatever the units&apos;
results, which the summary counts)
</source>
        <translation>終了ステータス: 0 アップグレード成功（すべてのポートで）、1 アップグレード失敗
（いずれかのポートで）、2 使い方の誤り、3 アップグレードファイルを開けない、また
は指定したイメージではない、4 ポートが使用できない（1 つも開けなかった）、130 中
断（--repeat では通常の終わり方。各機器の結果にかかわらず、結果は集計に出ます）
</translation>
    </message>
    <message>
        <source>--tick-ms wants a whole number of milliseconds, 0 to %1</source>
        <translation>--tick-ms には 0～%1 のミリ秒を整数で指定してください</translation>
    </message>
    <message>
        <source>--unit names one unit, and --repeat upgrades one after another on each port: leave --unit out</source>
        <translation>--unit は 1 台の機器を指しますが、--repeat は各ポートで 1 台ずつ順にアップグレードします。--unit を外してください</translation>
    </message>
    <message>
        <source>--sha256 wants the upgrade file&apos;s SHA-256 once: 64 hex digits, as sha256sum prints them</source>
        <translation>--sha256 にはアップグレードファイルの SHA-256 を 1 回だけ、sha256sum の出力と同じ 16 進 64 桁で指定してください</translation>
    </message>
    <message>
        <source>--unit goes after the -p of the port its unit is on</source>
        <translation>--unit は、その機器がつながっているポートの -p の後に置いてください</translation>
    </message>
    <message>
        <source>--unit wants the unit&apos;s label or serial number</source>
        <translation>--unit には機器のラベルかシリアル番号を指定してください</translation>
    </message>
    <message>
        <source>%1 has two units (%2 and %3); give one --unit after each -p</source>
        <extracomment>%1 is a port; %2 and %3 the two units given for it.</extracomment>
        <translation>%1 に機器が 2 台指定されています（%2 と %3）。-p ごとに --unit を 1 つ指定してください</translation>
    </message>
    <message>
        <source>--station and --operator want a name</source>
        <translation>--station と --operator には名前を指定してください</translation>
    </message>
    <message>
        <source>--since, --until, --ok, --failed, --csv and --summary go with --history</source>
        <translation>--since、--until、--ok、--failed、--csv、--summary は --history と一緒に使います</translation>
    </message>
    <message>
        <source>--unit, --station and --operator go with an upgrade</source>
        <translation>--unit、--station、--operator はアップグレードと一緒に使います</translation>
    </message>
    <message>
        <source>--%1 wants a time: today, yesterday, now, a date (2024-03-01) or a date and time (2024-03-01 14:30)</source>
        <extracomment>%1 is since or until; today, yesterday, now and the dates&apos; forms are what the option takes: keep them.</extracomment>
        <translation>--%1 には時刻を指定してください: today、yesterday、now、日付（2024-03-01）、または日付と時刻（2024-03-01 14:30）</translation>
    </message>
    <message>
        <source>--ok and --failed go alone</source>
        <translation>--ok と --failed は同時に使えません</translation>
    </message>
    <message>
        <source>--csv and --json go alone</source>
        <translation>--csv と --json は同時に使えません</translation>
    </message>
    <message>
        <source>--history takes one number of entries at most</source>
        <translation>--history に指定できる件数は 1 つだけです</translation>
    </message>
    <message>
        <source>--history wants a number of entries, 1 or more</source>
        <translation>--history には 1 以上の件数を指定してください</translation>
    </message>
    <message>
        <source>no upgrade file given</source>
        <translation>アップグレードファイルが指定されていません</translation>
    </message>
    <message numerus="yes">
        <source>one upgrade file at a time (got %n)</source>
        <extracomment>%n upgrade files were given.</extracomment>
        <translation>
            <numerusform>アップグレードファイルは一度に 1 つだけです（%n 個指定されています）</numerusform>
        </translation>
    </message>
    <message>
        <source>--list-ports, --history, --inspect and --forget each go alone</source>
        <translation>--list-ports、--history、--inspect、--forget は、それぞれ単独で使います</translation>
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
        <translation>%1。</translation>
    </message>
    <message>
        <source>Please turn device power ON.....</source>
        <extracomment>The transfer window&apos;s status line while it waits for the device to be switched on.</extracomment>
        <translation>機器の電源を入れてください.....</translation>
    </message>
    <message>
        <source>Programming %1%</source>
        <extracomment>The status line while blocks go out; %1 is how far it has come, 0 to 99, and &quot;%&quot; the percent sign.</extracomment>
        <translation>書き込み中 %1%</translation>
    </message>
    <message>
        <source>Upgrade Complete</source>
        <extracomment>The status line once the device has taken the last block.</extracomment>
        <translation>アップグレード完了</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK</source>
        <extracomment>How an upgrade ended: the result box&apos;s text and the command line&apos;s last line. Quorvel is the device&apos;s name.</extracomment>
        <translation>Quorvel のアップグレードに成功しました</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed</source>
        <translation>Quorvel のアップグレードに失敗しました</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>result</comment>
        <extracomment>An upgrade&apos;s result in a table&apos;s cell.</extracomment>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>result</comment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>untouched</source>
        <translation>未変更</translation>
    </message>
    <message numerus="yes">
        <source>all %n blocks acknowledged</source>
        <extracomment>Why a transfer ended: it worked.</extracomment>
        <translation>
            <numerusform>全 %n ブロックの確認応答を受信</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no start byte from the device after %n prompts of %1 s each</source>
        <extracomment>%n prompts to switch the device on, each of %1 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>電源を入れるよう %n 回（各 %1 秒）案内しても、機器から開始バイトが届きませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>no acknowledgement of the handshake within %1 s</source>
        <extracomment>%1 is a number of seconds (&quot;s&quot;).</extracomment>
        <translation>%1 秒以内にハンドシェイクの確認応答がありませんでした</translation>
    </message>
    <message numerus="yes">
        <source>no acknowledgement for block %1 of %n within %2 s</source>
        <extracomment>Block %1 of all %n blocks went unanswered for %2 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>ブロック %1/%n の確認応答が %2 秒以内にありませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the port has gone (cable pulled or device hung up) after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>%n ブロック中 %1 ブロックの後でポートがなくなりました（ケーブルが抜けたか、機器が回線を切りました）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped by the user after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>%n ブロック中 %1 ブロックの後でユーザーが中止しました</numerusform>
        </translation>
    </message>
    <message>
        <source>the port could not be opened; nothing was sent</source>
        <translation>ポートを開けませんでした。何も送信していません</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <extracomment>%1 is why the transfer ended (&quot;no start byte from the device ...&quot;).</extracomment>
        <translation>原因: %1</translation>
    </message>
    <message>
        <source>The port has gone: %1</source>
        <extracomment>%1 names the port: &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot; or a path.</extracomment>
        <translation>ポートがなくなりました: %1</translation>
    </message>
    <message>
        <source>All %1 blocks were written: the Quorvel has its new firmware.</source>
        <translation>全 %1 ブロックを書き込みました。Quorvel は新しいファームウェアになりました。</translation>
    </message>
    <message>
        <source>The upgrade stopped at the first block: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>アップグレードは最初のブロックで止まりました。Quorvel のファームウェアは不完全です。</translation>
    </message>
    <message>
        <source>The upgrade stopped after block %1 of %2: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>アップグレードはブロック %1/%2 の後で止まりました。Quorvel のファームウェアは不完全です。</translation>
    </message>
    <message>
        <source>No block of the firmware was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>ファームウェアのブロックは 1 つも送信していません。Quorvel のファームウェアは変わっていません。</translation>
    </message>
    <message>
        <source>Nothing was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>何も送信していません。Quorvel のファームウェアは変わっていません。</translation>
    </message>
    <message>
        <source>Switch the Quorvel off, then upgrade again now with the same file and switch it on when asked.</source>
        <translation>Quorvel の電源を切り、すぐに同じファイルでもう一度アップグレードして、指示が出たら電源を入れてください。</translation>
    </message>
    <message>
        <source>Switch the Quorvel off and on again, and check that it works as it should.</source>
        <translation>Quorvel の電源をいったん切ってから入れ直し、正しく動作することを確認してください。</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, and leave the Quorvel connected. </source>
        <translation>ケーブル（または USB シリアルアダプター）を差し直し、Quorvel は接続したままにしてください。</translation>
    </message>
    <message>
        <source>Leave the Quorvel connected and do not use it until it has been upgraded. </source>
        <translation>Quorvel は接続したままにし、アップグレードが済むまで使わないでください。</translation>
    </message>
    <message>
        <source>Check that the Quorvel is switched on, that the serial cable is plugged in at both ends, and that %1 is the port it is connected to; then upgrade again and switch the Quorvel on when asked.</source>
        <translation>Quorvel の電源が入っているか、シリアルケーブルが両端とも差し込まれているか、%1 が Quorvel のつながっているポートかを確かめてください。それからもう一度アップグレードし、指示が出たら Quorvel の電源を入れてください。</translation>
    </message>
    <message>
        <source>The Quorvel did not take this upgrade file&apos;s handshake: check that the file is the one for this Quorvel. </source>
        <translation>Quorvel はこのアップグレードファイルのハンドシェイクを受け付けませんでした。この Quorvel 用のファイルかどうか確かめてください。</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, then upgrade again.</source>
        <translation>ケーブル（または USB シリアルアダプター）を差し直してから、もう一度アップグレードしてください。</translation>
    </message>
    <message>
        <source>Upgrade again when you are ready.</source>
        <translation>準備ができたら、もう一度アップグレードしてください。</translation>
    </message>
    <message>
        <source>Upgrade again when the port can be opened.</source>
        <translation>ポートを開けるようになったら、もう一度アップグレードしてください。</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>アップグレード済み</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完全</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then upgrade them again now with the same file and switch them on when asked.</source>
        <translation>一部だけ書き込まれ、ファームウェアが不完全な機器: %1。接続したままにし、電源を切ってから、すぐに同じファイルでもう一度アップグレードして、指示が出たら電源を入れてください。</translation>
    </message>
    <message>
        <source>To upgrade again only the devices that failed: %1</source>
        <translation>失敗した機器だけをもう一度アップグレードするには: %1</translation>
    </message>
    <message>
        <source>No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the serial cable is plugged in at both ends and that %3 is the port it is connected to. Nothing has been sent yet.</source>
        <translation>Quorvel から %1 秒間応答がありません（待ち時間は %2 秒）。電源は入っていますか？ シリアルケーブルが両端とも差し込まれているか、%3 が Quorvel のつながっているポートかを確かめてください。まだ何も送信していません。</translation>
    </message>
    <message>
        <source>The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it switched on and connected. None of the firmware has been sent yet.</source>
        <translation>Quorvel から %1 秒間ハンドシェイクの確認応答がありません（待ち時間は %2 秒）。電源を入れたまま接続しておいてください。ファームウェアはまだ何も送信していません。</translation>
    </message>
    <message>
        <source>No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel switched on and connected: the upgrade goes on by itself when it answers.</source>
        <translation>ブロック %1/%2 の確認応答が %3 秒間ありません（待ち時間は %4 秒）。Quorvel の電源を入れたまま接続しておいてください。応答があればアップグレードは自動的に続きます。</translation>
    </message>
    <message>
        <source>waiting for the start byte (%1 s)</source>
        <translation>開始バイトを待っています（%1 秒）</translation>
    </message>
    <message>
        <source>waiting for the handshake&apos;s acknowledgement (%1 s)</source>
        <translation>ハンドシェイクの確認応答を待っています（%1 秒）</translation>
    </message>
    <message>
        <source>waiting for block %1 (%2 s)</source>
        <translation>ブロック %1 を待っています（%2 秒）</translation>
    </message>
    <message>
        <source>Stop the upgrade?</source>
        <translation>アップグレードを中止しますか？</translation>
    </message>
    <message>
        <source>The Quorvel&apos;s firmware is being written (block %1 of %2). If you stop now, it is left incomplete, and the Quorvel will not work until it has been upgraded again.</source>
        <translation>Quorvel のファームウェアを書き込んでいます（ブロック %1/%2）。ここで中止するとファームウェアは不完全なままになり、もう一度アップグレードするまで Quorvel は動作しません。</translation>
    </message>
    <message>
        <source>The Quorvel is waiting for its new firmware; none of it has been written yet. If you stop now, its firmware stays as it was.</source>
        <translation>Quorvel は新しいファームウェアを待っています。まだ何も書き込んでいません。ここで中止しても、ファームウェアは元のままです。</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>In front of something the user should know that does not stop the upgrade; %1 is that text.</extracomment>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>Cannot find upgrade file</source>
        <extracomment>The headline of the box when the chosen upgrade file cannot be read.</extracomment>
        <translation>アップグレードファイルが見つかりません</translation>
    </message>
    <message>
        <source>Selected COM port unavailable</source>
        <extracomment>The headline when the port cannot be opened (&quot;COM port&quot; as in Setup, ComPort).</extracomment>
        <translation>選んだ COM ポートは使用できません</translation>
    </message>
    <message>
        <source>%1: no such device (%2)</source>
        <translation>%1: そのようなデバイスはありません（%2）</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3), and it is another user&apos;s: removing it needs an administrator (sudo rm %2); then try again</source>
        <translation>%1: ロックファイル %2 は、すでに終了したプログラム（PID %3）が残したもので、別のユーザーのものです。削除には管理者が必要です（sudo rm %2）。その後でもう一度お試しください</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3): remove it (rm %2), then try again</source>
        <translation>%1: ロックファイル %2 は、すでに終了したプログラム（PID %3）が残したものです。削除してから（rm %2）、もう一度お試しください</translation>
    </message>
    <message>
        <source>%1: in use by %2; let it finish or end it, then try again</source>
        <translation>%1: %2 が使用中です。終わるのを待つか終了させてから、もう一度お試しください</translation>
    </message>
    <message>
        <source>%1: in use: the lock file %2 holds it; remove that file if no program uses the port, then try again</source>
        <translation>%1: 使用中です（ロックファイル %2 がロックしています）。このポートを使っているプログラムがなければ、そのファイルを削除してからもう一度お試しください</translation>
    </message>
    <message>
        <source>%1: in use (%2)</source>
        <translation>%1: 使用中です（%2）</translation>
    </message>
    <message>
        <source>%1: the line settings could not be applied (%2)</source>
        <translation>%1: 回線の設定を適用できませんでした（%2）</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>このポート</translation>
    </message>
    <message>
        <source>(That lasts until the adapter is unplugged or the computer restarts.) Then upgrade.</source>
        <translation>（この設定は、アダプターを抜くかコンピューターを再起動するまで有効です。）その後でアップグレードしてください。</translation>
    </message>
    <message>
        <source>%1: you may not open this port. It belongs to the group %2, which you are not in. This needs an administrator, once:</source>
        <translation>%1: このポートを開く権限がありません。このポートはグループ %2 のもので、あなたはそのグループに入っていません。管理者による次の操作が一度だけ必要です:</translation>
    </message>
    <message>
        <source>Then log out and in again, and upgrade.</source>
        <translation>その後、ログアウトしてログインし直し、アップグレードしてください。</translation>
    </message>
    <message>
        <source>%1: you may not open this port yet. You were added to the group %2, which it belongs to, after you logged in: log out and in again, then upgrade.</source>
        <translation>%1: このポートはまだ開けません。このポートが属するグループ %2 には、ログインした後で追加されました。ログアウトしてログインし直してから、アップグレードしてください。</translation>
    </message>
    <message>
        <source>%1: you may not open this port: only %2 may read and write it (mode %3). This needs an administrator:</source>
        <translation>%1: このポートを開く権限がありません。読み書きできるのは %2 だけです（モード %3）。管理者による次の操作が必要です:</translation>
    </message>
    <message>
        <source>%1: you may not open this port (it needs read and write access). This needs an administrator:</source>
        <translation>%1: このポートを開く権限がありません（読み書きの権限が必要です）。管理者による次の操作が必要です:</translation>
    </message>
    <message>
        <source>%1: permission denied; the device belongs to the group %2: join it (sudo adduser $USER %2), then log in again</source>
        <translation>%1: 許可がありません。このデバイスはグループ %2 のものです。そのグループに入り（sudo adduser $USER %2）、ログインし直してください</translation>
    </message>
    <message>
        <source>%1: permission denied; you joined the group %2, which the device belongs to, after this login started: log out and in again (or start a new login shell: su - $USER), then try again</source>
        <translation>%1: 許可がありません。このデバイスが属するグループ %2 には、現在のログインの開始後に参加しています。ログアウトしてログインし直して（または新しいログインシェルを開始して: su - $USER）から、もう一度お試しください</translation>
    </message>
    <message>
        <source>%1: permission denied; you need read and write access to the device</source>
        <translation>%1: 許可がありません。デバイスの読み書きの権限が必要です</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, and the group %3 may read and write the device (mode %4)</source>
        <translation>%1: 許可がありません。このデバイスを読み書きできるのは、所有者の %2 とグループ %3 だけです（モード %4）</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, may read and write the device (mode %3)</source>
        <translation>%1: 許可がありません。このデバイスを読み書きできるのは、所有者の %2 だけです（モード %3）</translation>
    </message>
    <message>
        <source>%1: permission denied; only the group %2 may read and write the device (mode %3)</source>
        <translation>%1: 許可がありません。このデバイスを読み書きできるのは、グループ %2 だけです（モード %3）</translation>
    </message>
    <message>
        <source>%1: permission denied; only root may read and write the device (mode %2)</source>
        <extracomment>root is the name of the system&apos;s administrator account: keep it.</extracomment>
        <translation>%1: 許可がありません。このデバイスを読み書きできるのは root だけです（モード %2）</translation>
    </message>
    <message>
        <source>%1 is also open in %2, which may take the device&apos;s replies</source>
        <translation>%1 は %2 でも開かれています。機器の応答を横取りされるおそれがあります</translation>
    </message>
    <message>
        <source>%1; ./%2 is in the working folder: name it ./%2 to use it</source>
        <translation>%1。作業フォルダーに ./%2 があります。それを使うには ./%2 と指定してください</translation>
    </message>
    <message>
        <source>%1, you may not open it</source>
        <translation>%1、開く権限がありません</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1（ファームウェア %2）</translation>
    </message>
    <message>
        <source>locked by a lock file whose program is no longer running</source>
        <translation>すでに終了したプログラムのロックファイルでロックされています</translation>
    </message>
    <message>
        <source>No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged in), or connect the cable to the computer&apos;s serial port.</source>
        <translation>シリアルポートにつながっている COM がありません。USB シリアルアダプターを差し込むか（差し込むとここに表示されます）、ケーブルをコンピューターのシリアルポートにつないでください。</translation>
    </message>
    <message>
        <source>this is the terminal %1 runs in, not a serial port</source>
        <translation>これは %1 を実行している端末で、シリアルポートではありません</translation>
    </message>
    <message>
        <source>%1 is the system console: kernel messages or a login prompt on it may disturb the upgrade</source>
        <translation>%1 はシステムコンソールです。カーネルのメッセージやログインプロンプトがアップグレードを妨げるおそれがあります</translation>
    </message>
    <message>
        <source>%1 is the system console and is given no COM number</source>
        <translation>%1 はシステムコンソールなので、COM 番号は付きません</translation>
    </message>
    <message>
        <source>the upgrade history cannot be written (%1: %2)</source>
        <translation>アップグレード履歴を書き込めません（%1: %2）</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>機器 %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>ステーション %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK on %1</source>
        <translation>%1 で Quorvel のアップグレードに成功しました</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; blocks were written: the device may hold part of an image</source>
        <translation>%1 で Quorvel のアップグレードに失敗しました: %2。ブロックが書き込まれたため、機器にはイメージの一部が残っているおそれがあります</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; nothing was written to the device</source>
        <translation>%1 で Quorvel のアップグレードに失敗しました: %2。機器には何も書き込んでいません</translation>
    </message>
    <message>
        <source>the system journal did not take the record of the upgrade (%1)</source>
        <translation>システムジャーナルがアップグレードの記録を受け付けませんでした（%1）</translation>
    </message>
    <message>
        <source>no system journal here (%1 is not there): the upgrades are not recorded in it</source>
        <translation>ここにはシステムジャーナルがありません（%1 がありません）。アップグレードはジャーナルに記録されません</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>the file was cut short while it was read</source>
        <translation>読み込み中にファイルが短くなりました</translation>
    </message>
    <message>
        <source>the file changed while it was read (it was written to meanwhile); try again once it has been written in full</source>
        <translation>読み込み中にファイルが変わりました（その間に書き込まれました）。書き込みが終わってから、もう一度お試しください</translation>
    </message>
    <message numerus="yes">
        <source>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</source>
        <extracomment>%1 bytes long, but only %2 of them could be read.</extracomment>
        <translation>
            <numerusform>読み込み中にファイルが変わりました（%1 バイトのはずが、%2 バイトしか読めませんでした）。書き込みが終わってから、もう一度お試しください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives more than the %1 bytes an image can hold</source>
        <extracomment>About an upgrade file read from a pipe: it gave more bytes than %1.</extracomment>
        <translation>
            <numerusform>イメージに収まる %1 バイトを超えるデータが来ています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake byte is 00</source>
        <extracomment>%1 bytes long instead of %2 (the full size); the handshake characters are the file&apos;s last two, and 00 is a byte in hex.</extracomment>
        <translation>
            <numerusform>アップグレードファイルが %1 バイトで、%2 バイトではありません。ハンドシェイク文字がないため、ハンドシェイクバイトは 00 になります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2</source>
        <extracomment>%1 bytes long instead of %2 (the full size).</extracomment>
        <translation>
            <numerusform>アップグレードファイルが %1 バイトで、%2 バイトではありません</numerusform>
        </translation>
    </message>
    <message>
        <source>the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex digits; the handshake byte is %5</source>
        <extracomment>%1 and %2: where the two characters stand in the file; %3 %4: the bytes found there, in hex; %5: the handshake byte that follows, in hex.</extracomment>
        <translation>ハンドシェイク文字（ファイルの %1 バイト目と %2 バイト目: 16 進で %3 %4）の両方が 16 進の数字ではありません。ハンドシェイクバイトは %5 です</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <extracomment>Two bytes, in hex: &quot;bytes 00 1F&quot;.</extracomment>
        <translation>バイト %1</translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3</source>
        <extracomment>%1: the file&apos;s name; %2: its size; %3: the handshake byte, in hex.</extracomment>
        <translation>
            <numerusform>アップグレードファイル %1: %2 バイト、ハンドシェイクバイト %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes; %3: the handshake byte, in hex; %n: how many ports it is sent to at once.</extracomment>
        <translation>
            <numerusform>アップグレードファイル %1: %2 バイト、ハンドシェイクバイト %3、ポート %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The rows of pelagor-cli --inspect: a label, then its value; sha256 and sha256sum are names.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>handshake</source>
        <translation>ハンドシェイク</translation>
    </message>
    <message>
        <source>none in the file, byte %1</source>
        <translation>ファイルにはなし、バイト %1</translation>
    </message>
    <message>
        <source>%1, byte %2</source>
        <translation>%1、バイト %2</translation>
    </message>
    <message>
        <source>file sha256</source>
        <translation>ファイルの sha256</translation>
    </message>
    <message>
        <source>none: the file is longer than an image (%1 bytes) and is not read to its end</source>
        <translation>なし: ファイルがイメージ（%1 バイト）より長いため、最後までは読みません</translation>
    </message>
    <message>
        <source>%1 (the whole file, as sha256sum prints it)</source>
        <translation>%1（ファイル全体。sha256sum の出力と同じ）</translation>
    </message>
    <message>
        <source>%1 (the %2 bytes sent)</source>
        <translation>%1（送信する %2 バイト）</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>by %1: the file&apos;s SHA-256 matches</source>
        <translation>%1 で照合: ファイルの SHA-256 が一致</translation>
    </message>
    <message>
        <source>Upgrade file refused: it is not the image pinned</source>
        <translation>アップグレードファイルを拒否しました: 指定されたイメージではありません</translation>
    </message>
    <message>
        <source>Upgrade file refused: the SHA-256 it is pinned to cannot be read</source>
        <translation>アップグレードファイルを拒否しました: 指定された SHA-256 を読み取れません</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; --sha256 expects %3</source>
        <translation>%1: ファイルの SHA-256 は %2 ですが、--sha256 の指定は %3 です</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; %3 expects %4</source>
        <translation>%1: ファイルの SHA-256 は %2 ですが、%3 の指定は %4 です</translation>
    </message>
    <message>
        <source>%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned</source>
        <translation>%1: %2 バイトで、どのイメージ（%3 バイト）よりも長いため、指定されたイメージではありません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 is too long for a list of SHA-256s</source>
        <translation>%1 は SHA-256 の一覧としては長すぎます</translation>
    </message>
    <message>
        <source>%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file&apos;s name)</source>
        <translation>%1 の %2 行目: sha256sum の行（16 進 64 桁、空白 2 つ、ファイル名）ではありません</translation>
    </message>
    <message>
        <source>%1 gives no SHA-256 for %2</source>
        <translation>%1 には %2 の SHA-256 がありません</translation>
    </message>
    <message>
        <source>%1 gives %2 two different SHA-256s (lines %3 and %4)</source>
        <translation>%1 には %2 の異なる SHA-256 が 2 つあります（%3 行目と %4 行目）</translation>
    </message>
    <message>
        <source>Upgrade with this file anyway?</source>
        <translation>それでもこのファイルでアップグレードしますか？</translation>
    </message>
    <message>
        <source>only part of the entry was written</source>
        <translation>項目の一部しか書き込めませんでした</translation>
    </message>
    <message>
        <source>the upgrade history cannot be read (%1: %2)</source>
        <translation>アップグレード履歴を読み取れません（%1: %2）</translation>
    </message>
    <message>
        <source>No upgrades in the history yet (%1)</source>
        <translation>アップグレード履歴はまだありません（%1）</translation>
    </message>
    <message>
        <source>No upgrades in the history match (%1)</source>
        <translation>条件に合うアップグレード履歴はありません（%1）</translation>
    </message>
    <message>
        <source>image</source>
        <extracomment>The columns of pelagor-cli --history --summary, for each image: how many upgrades went well, failed, or failed with nothing written (untouched), the mean times, the first and the last upgrade.</extracomment>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>mean ok</source>
        <translation>成功の平均</translation>
    </message>
    <message>
        <source>mean wait</source>
        <translation>待ちの平均</translation>
    </message>
    <message>
        <source>first (UTC)</source>
        <translation>最初 (UTC)</translation>
    </message>
    <message>
        <source>last (UTC)</source>
        <translation>最後 (UTC)</translation>
    </message>
    <message>
        <source>time (UTC)</source>
        <comment>column</comment>
        <extracomment>The columns of pelagor-cli --history: short words, as a table&apos;s heading.</extracomment>
        <translation>時刻 (UTC)</translation>
    </message>
    <message>
        <source>program</source>
        <comment>column</comment>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>port</source>
        <comment>column</comment>
        <extracomment>The columns of the table after a run over several ports.</extracomment>
        <translation>ポート</translation>
    </message>
    <message>
        <source>device</source>
        <comment>column</comment>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>file</source>
        <comment>column</comment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>result</source>
        <comment>column</comment>
        <translation>結果</translation>
    </message>
    <message>
        <source>cause</source>
        <comment>column</comment>
        <translation>原因</translation>
    </message>
    <message>
        <source>blocks</source>
        <comment>column</comment>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>column</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>Under the transfer window&apos;s bar and on the command line: the port written to, &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot;.</extracomment>
        <translation>ポート %1</translation>
    </message>
    <message numerus="yes">
        <source>Elapsed %1 s, %2 ticks</source>
        <extracomment>%1 seconds (&quot;s&quot;), %2 ticks of the 10 ms timer.</extracomment>
        <translation>
            <numerusform>経過 %1 秒、%2 ティック</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 trace lines left out: the output was not read as fast as it came)</source>
        <translation>（トレースを %1 行省略しました: 出力の読み取りが出力の速さに追いつきませんでした）</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>中断しました</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <extracomment>The progress line of pelagor-cli: block %1 of %2, %1 padded to three characters.</extracomment>
        <translation>ブロック %1/%2</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <extracomment>%1 is a time (&quot;1:05.3&quot;), on the progress line.</extracomment>
        <translation>残り約 %1</translation>
    </message>
    <message>
        <source>power on</source>
        <extracomment>What a device is at, in the command line&apos;s line for each port: waiting to be switched on, the handshake, sending blocks.</extracomment>
        <translation>電源投入待ち</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>unavailable</source>
        <comment>result</comment>
        <extracomment>A port&apos;s result in the table after a run over several ports: it could not be opened; the user stopped the run.</extracomment>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>stopped</source>
        <comment>result</comment>
        <translation>中止</translation>
    </message>
    <message>
        <source>firmware</source>
        <comment>column</comment>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>time</source>
        <comment>column</comment>
        <translation>時間</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two ports of a list (&quot;COM1, COM2 or COM3&quot;).</extracomment>
        <translation> または </translation>
    </message>
    <message>
        <source>%1; nothing was written to %2</source>
        <extracomment>%1: the run&apos;s result; %2: the ports or units not written to.</extracomment>
        <translation>%1。%2 には何も書き込んでいません</translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade OK on all %n devices</source>
        <translation>
            <numerusform>Quorvel のアップグレードに全 %n 台で成功しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade failed on %1 of %n devices: %2</source>
        <extracomment>%1 of all %n devices failed; %2: the ports they are on, a list.</extracomment>
        <translation>
            <numerusform>Quorvel のアップグレードに %n 台中 %1 台で失敗しました: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unit %2</source>
        <translation>%1: %2 台目</translation>
    </message>
    <message>
        <source>The port has gone while waiting for a unit, and takes no more: %1</source>
        <translation>機器を待っている間にポートがなくなりました。このポートではこれ以上受け付けません: %1</translation>
    </message>
    <message>
        <source>the port has gone while waiting for a unit</source>
        <translation>機器を待っている間にポートがなくなりました</translation>
    </message>
    <message>
        <source>No unit was upgraded</source>
        <translation>アップグレードした機器はありません</translation>
    </message>
    <message>
        <source>%1 unit %2</source>
        <translation>%1 の %2 台目</translation>
    </message>
    <message>
        <source>%1: port unavailable</source>
        <translation>%1: ポート使用不可</translation>
    </message>
    <message>
        <source>%1: port gone</source>
        <translation>%1: ポート消失</translation>
    </message>
    <message>
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %4, unit after unit until Ctrl+C</source>
        <translation>アップグレードファイル %1: %2 バイト、ハンドシェイクバイト %3。%4、Ctrl+C まで 1 台ずつ順に</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s), each</source>
        <extracomment>How many ports wait for units, each on its own: &quot;1 port&quot;, &quot;4 ports, each&quot;.</extracomment>
        <translation>
            <numerusform>ポート %n 個で</numerusform>
        </translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The columns of the table of a run unit after unit: how many units each port upgraded, how many failed and how many were left untouched (words that count units, apart from the summary&apos;s that count upgrades).</extracomment>
        <translation>ポート</translation>
    </message>
    <message>
        <source>device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>units</source>
        <translation>台数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>unit %1: %2</source>
        <translation>%1 台目: %2</translation>
    </message>
    <message>
        <source>0 done</source>
        <translation>0 台完了</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, last %3</source>
        <translation>%1 台完了、%2 台失敗、最後は%3</translation>
    </message>
    <message>
        <source>unit %1 %2</source>
        <translation>%1 台目 %2</translation>
    </message>
    <message>
        <source>port gone</source>
        <translation>ポート消失</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>built-in serial port, %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>内蔵シリアルポート、%1</translation>
    </message>
    <message>
        <source>USB serial adapter %1:%2</source>
        <extracomment>An adapter that names no product: its vendor and product ids, in hex.</extracomment>
        <translation>USB シリアルアダプター %1:%2</translation>
    </message>
    <message>
        <source>%1, the system console</source>
        <extracomment>%1 describes a port: &quot;built-in serial port, ttyS0&quot;.</extracomment>
        <translation>%1、システムコンソール</translation>
    </message>
    <message>
        <source>by the socket it is plugged into, as another adapter has its serial number</source>
        <extracomment>How a port is known from one plugging to the next, after &quot;known&quot;: &quot;known by its serial number&quot;.</extracomment>
        <translation>差し込み口で（同じシリアル番号のアダプターがほかにもあるため）</translation>
    </message>
    <message>
        <source>by its serial number</source>
        <translation>シリアル番号で</translation>
    </message>
    <message>
        <source>by the socket it is plugged into</source>
        <translation>差し込み口で</translation>
    </message>
    <message>
        <source>by its node</source>
        <translation>デバイスノードで</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>A program that has the port open: its name, and its process id.</extracomment>
        <translation>%1（PID %2）</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>不明なプログラム</translation>
    </message>
    <message>
        <source>%1, set by %2</source>
        <extracomment>Where a COM leads: %1 is a device path, %2 the variable that names it (PELAGOR_COM1); &quot;not there&quot;: nothing is at that path now.</extracomment>
        <translation>%1、%2 で指定</translation>
    </message>
    <message>
        <source>%1, set by %2, not there</source>
        <translation>%1、%2 で指定、存在しません</translation>
    </message>
    <message>
        <source>%1, set in the settings</source>
        <extracomment>Where a COM leads: %1 is a device path named in the settings.</extracomment>
        <translation>%1、設定で指定</translation>
    </message>
    <message>
        <source>%1, set in the settings, not there</source>
        <translation>%1、設定で指定、存在しません</translation>
    </message>
    <message>
        <source>not known: %1</source>
        <extracomment>Where a COM leads cannot be known; %1 says why.</extracomment>
        <translation>不明: %1</translation>
    </message>
    <message>
        <source>nothing plugged in</source>
        <extracomment>Beside a COM: no port is there for it.</extracomment>
        <translation>接続なし</translation>
    </message>
    <message>
        <source>set by %1</source>
        <extracomment>Where a COM comes from: a variable, PELAGOR_COM1.</extracomment>
        <translation>%1 で指定</translation>
    </message>
    <message>
        <source>set in the settings, %1</source>
        <extracomment>%1 names the setting: Ports/COM1.</extracomment>
        <translation>設定 %1 で指定</translation>
    </message>
    <message>
        <source>given to the adapter %1, known %2: %3</source>
        <extracomment>%1: the adapter (&quot;FT232R USB UART, FTDI&quot;); %2: how it is known (&quot;by its serial number&quot;); %3: what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>アダプター %1 に割り当て、%2識別: %3</translation>
    </message>
    <message>
        <source>given to the built-in serial port %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>内蔵シリアルポート %1 に割り当て</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1</source>
        <extracomment>The number is kept for a port that is not plugged in; %1 is what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>接続なし、%1 のために確保</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1 (%2)</source>
        <extracomment>%1: the port (&quot;USB Serial&quot;); %2: what it is known by.</extracomment>
        <translation>接続なし、%1（%2）のために確保</translation>
    </message>
    <message>
        <source>is not one of COM1 to COM4</source>
        <extracomment>After a port&apos;s name, as the user gave it: &quot;COM7 is not one of COM1 to COM4&quot;. COM1 to COM4 are names: keep them.</extracomment>
        <translation>は COM1～COM4 のいずれでもありません</translation>
    </message>
    <message>
        <source>cannot be looked up: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 cannot be looked up: ...&quot;; %1 says why.</extracomment>
        <translation>を調べられません: %1</translation>
    </message>
    <message>
        <source>leads to no port now; the COM numbers that do: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 leads to no port now; ...&quot;; %1 lists the COMs that lead somewhere.</extracomment>
        <translation>は今どのポートにもつながっていません。つながっている COM 番号: %1</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that do: %2</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: the COMs that lead somewhere.</extracomment>
        <translation>は今どのポートにもつながっていません（接続されていない %1 のために確保しています）。つながっている COM 番号: %2</translation>
    </message>
    <message>
        <source>leads to no port now; no COM number does: plug in a serial adapter, or name a port with %1 or the setting %2</source>
        <extracomment>After a COM&apos;s name; %1: a variable (PELAGOR_COM2); %2: a setting (Ports/COM2): names, keep them.</extracomment>
        <translation>は今どのポートにもつながっていません。つながっている COM 番号もありません。シリアルアダプターを差し込むか、%1 または設定 %2 でポートを指定してください</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); no COM number does: plug in a serial adapter, or name a port with %2 or the setting %3</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: a variable; %3: a setting.</extracomment>
        <translation>は今どのポートにもつながっていません（接続されていない %1 のために確保しています）。つながっている COM 番号もありません。シリアルアダプターを差し込むか、%2 または設定 %3 でポートを指定してください</translation>
    </message>
    <message>
        <source>%1, not plugged in</source>
        <extracomment>Beside a COM: the port its number is kept for (%1, &quot;USB Serial&quot;), not plugged in; or reached now through another COM, %2.</extracomment>
        <translation>%1、未接続</translation>
    </message>
    <message>
        <source>%1, which %2 leads to now</source>
        <translation>%1、現在は %2 がつながっています</translation>
    </message>
    <message>
        <source>kept for %1 (%2), which %3 leads to now</source>
        <extracomment>%1: the port; %2: what it is known by; %3: the other COM.</extracomment>
        <translation>%1（%2）のために確保、現在は %3 がつながっています</translation>
    </message>
    <message>
        <source>leads to no port now: the port it is kept for, %1, is reached as %2 now</source>
        <extracomment>After a COM&apos;s name; %1: the port; %2: the COM that leads to it now.</extracomment>
        <translation>は今どのポートにもつながっていません。確保している先のポート %1 には、今は %2 でつながります</translation>
    </message>
    <message>
        <source>%1, interface %2</source>
        <extracomment>One port of an adapter with several: &quot;Dual RS232-HS, FTDI, interface 1&quot;.</extracomment>
        <translation>%1、インターフェース %2</translation>
    </message>
    <message>
        <source>Waiting for a COM number (unplug a port, then Forget Unplugged): %1</source>
        <extracomment>In the Setup dialog; Forget Unplugged is its button&apos;s name: write it as that button is translated. %1 lists the waiting ports.</extracomment>
        <translation>COM 番号の空き待ち（ポートを抜いてから［未接続ポートを解放］）: %1</translation>
    </message>
    <message>
        <source>%1 is free again; it was kept for %2</source>
        <extracomment>What forgetting a COM number came to; %1 is the COM, %2 the port it was kept for.</extracomment>
        <translation>%1 が空きました。%2 のために確保されていました</translation>
    </message>
    <message>
        <source>%1 is kept for no port</source>
        <translation>%1 はどのポートのためにも確保されていません</translation>
    </message>
    <message>
        <source>%1 stays: its port (%2) is plugged in; unplug it to forget its number</source>
        <extracomment>%1: the COM; %2: its port, which is plugged in.</extracomment>
        <translation>%1 はそのままです: そのポート（%2）が接続されています。番号を解放するにはポートを抜いてください</translation>
    </message>
    <message>
        <source>no COM number is kept for a port that is not plugged in</source>
        <translation>接続されていないポートのために確保されている COM 番号はありません</translation>
    </message>
    <message>
        <source>leads to no port now, not to what Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <extracomment>After the COM&apos;s label; Setup, ComPort names the menus: write them as translated. %1 is what the dialog showed beside that COM.</extracomment>
        <translation>は今どのポートにもつながっていません。選んだときに［設定］-［COM ポート］に表示されていたもの（%1）ではありません。何も送信していません。ポートを選び直してください</translation>
    </message>
    <message>
        <source>is another port now than Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <translation>は、選んだときに［設定］-［COM ポート］に表示されていたもの（%1）とは別のポートになっています。何も送信していません。ポートを選び直してください</translation>
    </message>
    <message>
        <source>the COM numbers cannot be kept (%1); they hold for this run only</source>
        <extracomment>%1 says what went wrong with the file that keeps them.</extracomment>
        <translation>COM 番号を保存できません（%1）。今回の実行の間だけ有効です</translation>
    </message>
    <message>
        <source>the serial number %1 is shared by more than one adapter (%2): each is known by the USB socket it is plugged into, and keeps its COM number only in that socket</source>
        <extracomment>%1: a USB serial number; %2: the adapters.</extracomment>
        <translation>シリアル番号 %1 は複数のアダプター（%2）で同じです。それぞれ差し込まれている USB の差し込み口で識別され、その差し込み口でだけ COM 番号が保たれます</translation>
    </message>
    <message>
        <source>another program has held it for over two seconds</source>
        <extracomment>Why the COM numbers could not be had: their file, &quot;it&quot;.</extracomment>
        <translation>別のプログラムが 2 秒を超えて使用しています</translation>
    </message>
    <message>
        <source>the program was stopped while another program had its turn</source>
        <translation>別のプログラムの順番を待つ間にこのプログラムが停止されました</translation>
    </message>
    <message>
        <source>larger than %1 KiB, which no file of COM numbers is: it is not read, and left as it is</source>
        <translation>%1 KiB を超えており、COM 番号のファイルとしては大きすぎます。読み込まず、そのままにします</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2): the COM numbers are kept without taking turns with other programs, which may each give a port a number of its own at once</source>
        <translation>%1 をロックできません（%2）。COM 番号はほかのプログラムと順番を取らずに保存されるため、同じポートにそれぞれが同時に別の番号を付けるおそれがあります</translation>
    </message>
    <message>
        <source>the settings cannot be read (%1: %2)</source>
        <translation>設定を読み取れません（%1: %2）</translation>
    </message>
    <message>
        <source>Serial ports:</source>
        <extracomment>The headings of pelagor-cli --list-ports.</extracomment>
        <translation>シリアルポート:</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>COM ports:</source>
        <translation>COM ポート:</translation>
    </message>
    <message>
        <source>USB id</source>
        <extracomment>Field names in pelagor-cli --list-ports (&quot;by-id&quot; and &quot;by-path&quot; are udev&apos;s folder names and stay as they are).</extracomment>
        <translation>USB ID</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>none yet: udev has not finished setting it up</source>
        <translation>まだありません: udev が設定を終えていません</translation>
    </message>
    <message>
        <source>%1 by number, but %2 leads elsewhere</source>
        <translation>番号は %1 ですが、%2 は別の場所につながっています</translation>
    </message>
    <message>
        <source>none: COM1 to COM4 are held; forget one whose port is not plugged in (pelagor-cli --forget COMn or --forget unplugged)</source>
        <translation>なし: COM1～COM4 はすべて使われています。接続されていないポートの番号を解放してください（pelagor-cli --forget COMn または --forget unplugged）</translation>
    </message>
    <message>
        <source>%1, numbered %2, for this run only</source>
        <extracomment>The COM of a port in --list-ports; %1: the COM; %2: how the port is known (&quot;by its serial number&quot;).</extracomment>
        <translation>%1、%2番号を割り当て、今回の実行の間だけ</translation>
    </message>
    <message>
        <source>%1, numbered %2</source>
        <translation>%1、%2番号を割り当て</translation>
    </message>
    <message>
        <source>%1, %2, for this run only</source>
        <translation>%1、%2、今回の実行の間だけ</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, missing</source>
        <extracomment>Where a COM leads, in --list-ports: %1 the COM, %2 a path, %3 why (&quot;given to the adapter ...&quot;); %4 the node the path is.</extracomment>
        <translation>%1 -&gt; %2（%3）、今回の実行の間だけ、存在しません</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), missing</source>
        <translation>%1 -&gt; %2（%3）、存在しません</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, which is %4</source>
        <translation>%1 -&gt; %2（%3）、今回の実行の間だけ、実体は %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), which is %4</source>
        <translation>%1 -&gt; %2（%3）、実体は %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only</source>
        <translation>%1 -&gt; %2（%3）、今回の実行の間だけ</translation>
    </message>
    <message>
        <source>USB serial adapters without a serial port:</source>
        <translation>シリアルポートのない USB シリアルアダプター:</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>USB シリアルアダプター</translation>
    </message>
    <message>
        <source>%1 (%2) at USB %3</source>
        <extracomment>An adapter without a port: %1 its chip (&quot;CH340&quot;); %2 its ids and what it says of itself; %3 where it is on the USB (&quot;1-1&quot;).</extracomment>
        <translation>%1（%2）、USB %3</translation>
    </message>
    <message>
        <source>a program has taken it over (through usbfs)</source>
        <extracomment>Why an adapter has no serial port; usbfs is a name, keep it.</extracomment>
        <translation>プログラムが（usbfs を通じて）占有しています</translation>
    </message>
    <message>
        <source>no driver is bound to it: this system may have no driver for it, or the driver&apos;s module is not loaded</source>
        <translation>ドライバーが結び付いていません。このシステムにドライバーがないか、ドライバーのモジュールが読み込まれていない可能性があります</translation>
    </message>
    <message>
        <source>no driver is bound to it</source>
        <translation>ドライバーが結び付いていません</translation>
    </message>
    <message>
        <source>its driver, %1, made no serial port</source>
        <translation>ドライバー %1 がシリアルポートを作りませんでした</translation>
    </message>
    <message>
        <source>%1; the udev rules file %2 names its ids and may hand it to another program (%3): if you do not need that program, remove the package that owns that file, then plug the adapter in again</source>
        <extracomment>%1: why the adapter has no port; %2: a udev rules file; %3: what it starts.</extracomment>
        <translation>%1。udev のルールファイル %2 がこのアダプターの ID を挙げていて、ほかのプログラム（%3）に渡すことがあります。そのプログラムが不要なら、そのファイルを含むパッケージを削除してから、アダプターを差し直してください</translation>
    </message>
    <message>
        <source>%1 sets %2</source>
        <extracomment>%1 is a udev rules file; %2 the keys it sets.</extracomment>
        <translation>%1 は %2 を設定</translation>
    </message>
    <message>
        <source>%1 sets nothing for it</source>
        <translation>%1 はこのアダプターに何も設定しない</translation>
    </message>
    <message>
        <source>%1 only sets who may use it (%2)</source>
        <translation>%1 は使用できるユーザーだけを設定（%2）</translation>
    </message>
    <message>
        <source>%1; udev rules files name its ids, none known to hand it to another program: %2</source>
        <extracomment>%1: why the adapter has no port; %2: what each rules file sets.</extracomment>
        <translation>%1。udev のルールファイルがこのアダプターの ID を挙げていますが、ほかのプログラムに渡すとわかっているものはありません: %2</translation>
    </message>
    <message>
        <source>no port given</source>
        <translation>ポートが指定されていません</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>このプログラムですでに開いています</translation>
    </message>
    <message>
        <source>Unsupported line settings &quot;%1&quot;</source>
        <translation>サポートされていない回線設定「%1」</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>そのようなデバイスはありません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Device or resource busy (in use by another program)</source>
        <translation>デバイスもしくはリソースがビジー状態です（別のプログラムが使用中）</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported</source>
        <translation>1.5 ストップビットはサポートされていません</translation>
    </message>
    <message>
        <source>low latency not offered (%1)</source>
        <translation>低遅延モードは使えません（%1）</translation>
    </message>
    <message>
        <source>low latency already on</source>
        <translation>低遅延モードはすでにオンです</translation>
    </message>
    <message>
        <source>low latency refused (%1)</source>
        <translation>低遅延モードが拒否されました（%1）</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>低遅延モード オン</translation>
    </message>
    <message>
        <source>%1 is named twice; give each port once</source>
        <translation>%1 が 2 回指定されています。各ポートは 1 回だけ指定してください</translation>
    </message>
    <message>
        <source>%1 and %2 are the same device (%3); give each port once</source>
        <translation>%1 と %2 は同じデバイスです（%3）。各ポートは 1 回だけ指定してください</translation>
    </message>
    <message>
        <source>ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager keeps it off)</source>
        <translation>ModemManager が新しいシリアルポートにモデムがないか調べます: sudo systemctl stop ModemManager（sudo systemctl disable ModemManager で止めたままにできます）</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty (if no braille display is used here)</source>
        <translation>brltty が USB シリアルアダプターを点字ディスプレイとして占有します: sudo apt-get remove brltty（ここで点字ディスプレイを使っていない場合）</translation>
    </message>
    <message>
        <source>Upgrading a Quorvel&apos;s firmware</source>
        <translation>Quorvel のファームウェアをアップグレード中</translation>
    </message>
    <message>
        <source>no system bus (%1): the machine may sleep during the upgrade</source>
        <translation>システムバスがありません（%1）。アップグレード中にコンピューターがスリープするおそれがあります</translation>
    </message>
    <message>
        <source>the system bus passes no file descriptors: the machine may sleep during the upgrade</source>
        <translation>システムバスがファイル記述子を渡しません。アップグレード中にコンピューターがスリープするおそれがあります</translation>
    </message>
    <message>
        <source>logind does not hold off sleep (%1): the machine may sleep during the upgrade</source>
        <translation>logind がスリープを止めません（%1）。アップグレード中にコンピューターがスリープするおそれがあります</translation>
    </message>
    <message>
        <source>logind gave no lock: the machine may sleep during the upgrade</source>
        <translation>logind がロックを渡しませんでした。アップグレード中にコンピューターがスリープするおそれがあります</translation>
    </message>
    <message>
        <source>logind holds off sleep until the upgrade ends</source>
        <translation>logind はアップグレードが終わるまでスリープを止めます</translation>
    </message>
    <message>
        <source>the system bus (%1) does not answer: the machine may sleep during the upgrade</source>
        <translation>システムバス（%1）が応答しません。アップグレード中にコンピューターがスリープするおそれがあります</translation>
    </message>
    <message>
        <source>the system bus (%1) is not on a local socket: the machine may sleep during the upgrade</source>
        <translation>システムバス（%1）がローカルのソケットにありません。アップグレード中にコンピューターがスリープするおそれがあります</translation>
    </message>
    <message>
        <source>it closed the connection at once</source>
        <translation>すぐに接続を閉じました</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard</source>
        <translation>Quorvel アップグレードウィザード</translation>
    </message>
    <message>
        <source>Frees the COM numbers kept for ports that are not plugged in</source>
        <extracomment>What a screen reader says of the Forget Unplugged button.</extracomment>
        <translation>接続されていないポートのために確保している COM 番号を解放します</translation>
    </message>
    <message>
        <source>looking…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard V1.0</source>
        <translation>Quorvel アップグレードウィザード V1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2.</source>
        <translation>ファイル「%1」を開けません: %2。</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>印刷できませんでした: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>プリンターを開始できませんでした。</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>ページを印刷できませんでした。</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>既定のプリンターがありません。</translation>
    </message>
    <message>
        <source>no temporary folder for the PDF (%1)</source>
        <translation>PDF 用の一時フォルダーがありません（%1）</translation>
    </message>
    <message>
        <source>the PDF could not be made in full in %1</source>
        <translation>%1 で PDF を最後まで作成できませんでした</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>開けるファイルは 1 つだけです。</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <extracomment>After an error in what the program was given, on a line of its own.</extracomment>
        <translation>--help を参照してください。</translation>
    </message>
    <message>
        <source>Follow these steps to upgrade your Quorvel’s firmware.  You can only upgrade one Quorvel at a time.</source>
        <extracomment>The instructions page, line by line: the heading, drawn in blue. Quorvel is the device&apos;s name; Quorvel Remote Software is a program&apos;s name.</extracomment>
        <translation>次の手順で Quorvel のファームウェアをアップグレードします。一度にアップグレードできる Quorvel は 1 台だけです。</translation>
    </message>
    <message>
        <source>1.   Go to %1 and choose Quorvel-Firmware Upgrades.</source>
        <extracomment>A step of the page: keep the number, its full stop and the three spaces after it. %1 is the address of the maker&apos;s download page; &quot;Quorvel-Firmware Upgrades&quot; is the name of a page there.</extracomment>
        <translation>1.   %1 を開き、「Quorvel-Firmware Upgrades」を選びます。</translation>
    </message>
    <message>
        <source>      Follow the instructions and download the latest Quorvel firmware. Note where you save the file.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front.</extracomment>
        <translation>      説明に従って最新の Quorvel ファームウェアをダウンロードし、保存先を控えておきます。</translation>
    </message>
    <message>
        <source>2.   Save your Quorvel programs to your PC.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>2.   Quorvel のプログラムをコンピューターに保存します。</translation>
    </message>
    <message>
        <source>      You can do this using the Upload function in Quorvel Remote Software.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front. Upload is a function of Quorvel Remote Software, as that program names it.</extracomment>
        <translation>      Quorvel Remote Software の Upload 機能で保存できます。</translation>
    </message>
    <message>
        <source>3.   Power off and disconnect all audio cables from the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>3.   Quorvel の電源を切り、オーディオケーブルをすべて外します。</translation>
    </message>
    <message>
        <source>4.   Connect an RS232 serial cable from the Quorvel to your computer’s serial port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>4.   RS232 シリアルケーブルで Quorvel とコンピューターのシリアルポートをつなぎます。</translation>
    </message>
    <message>
        <source>5.   Choose &lt;Setup-ComPort&gt; from the menus above, and select your com port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;Setup-ComPort&gt; names the menu Setup and its item ComPort: write them as the menus are translated, between &lt; and &gt;.</extracomment>
        <translation>5.   上のメニューから &lt;設定-COM ポート&gt; を選び、使う COM ポートを選択します。</translation>
    </message>
    <message>
        <source>6.   Choose &lt;File-Upgrade&gt; from the menus above, and power on the Quorvel when prompted.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;File-Upgrade&gt; names the menu File and its item Upgrade, as translated.</extracomment>
        <translation>6.   上のメニューから &lt;ファイル-アップグレード&gt; を選び、指示が出たら Quorvel の電源を入れます。</translation>
    </message>
    <message>
        <source>7.   The transfer progress window will open showing the progress of the upgrade.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>7.   転送ウィンドウが開き、アップグレードの進み具合が表示されます。</translation>
    </message>
    <message>
        <source>8.   When transfer is over click OK to complete the process.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. OK is the result box&apos;s button, as Qt names it in the language.</extracomment>
        <translation>8.   転送が終わったら OK をクリックして完了します。</translation>
    </message>
    <message>
        <source>9.   Cycle the power off then on and check for normal operation of the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>9.   Quorvel の電源をいったん切ってから入れ直し、正常に動作することを確認します。</translation>
    </message>
    <message>
        <source>      You are ready to go!</source>
        <extracomment>The page&apos;s last line: keep the six spaces in front.</extracomment>
        <translation>      以上で完了です。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list</comment>
        <extracomment>Between the items of a list of names (&quot;COM1, COM2, COM3&quot;): the separator your language writes, with its space.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>; </source>
        <comment>list</comment>
        <extracomment>Between the items of a list whose items hold commas themselves (&quot;FT232R USB UART, FTDI, ttyUSB0; CH340, ttyUSB1&quot;), and between the two parts of a result line: the separator your language writes, with its space.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>result</comment>
        <translation>未変更</translation>
    </message>
    <message numerus="yes">
        <source>%1 on all %n units</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade OK&quot;); %n units were upgraded, one after another.</extracomment>
        <translation>
            <numerusform>%1（全 %n 台）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 of %n units: %3</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade failed&quot;); %2 of all %n units failed; %3: which, a list.</extracomment>
        <translation>
            <numerusform>%1（%n 台中 %2 台）: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>failed</source>
        <comment>units</comment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>units</comment>
        <translation>未変更</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <comment>COM label</comment>
        <extracomment>A COM as the transfer window and the result name it: %1 the COM, %2 the device path it leads to, %3 the port (&quot;FT232R USB UART, FTDI, ttyUSB0&quot;).</extracomment>
        <translation>%1（%2: %3）</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <comment>COM label</comment>
        <extracomment>The same for a COM that a variable or the settings name: %2 the device path, %3 where it comes from (&quot;set by PELAGOR_COM1&quot;).</extracomment>
        <translation>%1（%2、%3）</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menus. The instructions page names two of them with their item, &quot;&lt;File-Upgrade&gt;&quot; and &quot;&lt;Setup-ComPort&gt;&quot;: write those as these are.</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>アップグレード(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;ComPort</source>
        <extracomment>The item that chooses the serial port (COM1 to COM4).</extracomment>
        <translation>COM ポート(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Upgrade Wizard...</source>
        <extracomment>Quorvel Upgrade Wizard is the program&apos;s name, as its window title is translated.</extracomment>
        <translation>Quorvel アップグレードウィザードについて(&amp;A)...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The button that goes on with an upgrade file that warned.</extracomment>
        <translation>続行(&amp;C)</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Prints the instructions page on the default printer, without a dialog, and ends.</source>
        <translation>説明ページをダイアログなしで既定のプリンターに印刷して終了します。</translation>
    </message>
    <message>
        <source>Writes the instructions page to a PDF file and ends.</source>
        <extracomment>&quot;file&quot; is what --print-to-pdf takes, in pelagor --help: &quot;--print-to-pdf &lt;file&gt;&quot;.</extracomment>
        <translation>説明ページを PDF ファイルに書き出して終了します。</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The wizard&apos;s one argument, in pelagor --help: its name, what it is, and how the usage line shows it.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Starts with File, Upgrade, the upgrade file chosen in its folder.</source>
        <extracomment>&quot;image&quot; is what --upgrade takes, in pelagor --help. File, Upgrade names the menu and its item, as translated.</extracomment>
        <translation>［ファイル］-［アップグレード］から始め、アップグレードファイルをそのフォルダーで選んだ状態にします。</translation>
    </message>
    <message>
        <source>image</source>
        <translation>イメージ</translation>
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
        <translation>シリアルポート経由で Quorvel 機器のファームウェアをアップグレードします。
［設定］-［COM ポート］では COM1～COM4 を選べます。シリアルポートはすべて、
初めて検出されたときに、空いている最小の COM 番号を受け取ります（内蔵ポートが
先、次に USB アダプターを差し込み口の順に）。その番号は、接続されているか
どうかにかかわらず、解放するまで保たれます（［未接続ポートを解放］または
pelagor-cli --forget）。アダプターはシリアル番号で、シリアル番号がなければ
差し込み口で識別されます。
PELAGOR_COM1..PELAGOR_COM4 または設定 Ports/COM1..COM4 で、COM の代わりの
デバイスノードを指定できます。各 COM の接続先は pelagor-cli --list-ports で
わかります。</translation>
    </message>
    <message>
        <source>A file to open as the document (read only).</source>
        <translation>ドキュメントとして開くファイル（読み取り専用）。</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[ファイル]</translation>
    </message>
    <message>
        <source>About Quorvel Upgrader</source>
        <extracomment>The About box&apos;s title; Quorvel Upgrader is the program&apos;s short name.</extracomment>
        <translation>Quorvel のバージョン情報</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a dialog and takes its choice.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program Data Files (*.img)</source>
        <extracomment>The file dialog&apos;s one filter: its name, then the pattern, which must stay &quot;(*.img)&quot; as it is.</extracomment>
        <translation>プログラムデータファイル (*.img)</translation>
    </message>
    <message>
        <source>Quorvel Upgrader Update</source>
        <extracomment>The transfer window&apos;s title.</extracomment>
        <translation>Quorvel のアップグレード</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The box around the transfer window&apos;s progress bar.</extracomment>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <extracomment>The title of the dialog that Setup, ComPort opens.</extracomment>
        <translation>COM ポートの設定</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <extracomment>The box around COM1 to COM4 (names, which stay as they are).</extracomment>
        <translation>COM ポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a dialog and leaves everything as it was.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Forget Unplugged</source>
        <extracomment>The button that frees the COM numbers kept for ports that are not plugged in; other texts name it (&quot;then Forget Unplugged&quot;).</extracomment>
        <translation>未接続ポートを解放(&amp;F)</translation>
    </message>
</context>
</TS>
