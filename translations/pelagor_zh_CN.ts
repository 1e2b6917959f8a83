<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Cli</name>
    <message>
        <source>--port wants COM1..COM4 or a device path</source>
        <extracomment>An error in what pelagor-cli was given; options and COM1..COM4 stay as they are.</extracomment>
        <translation>--port 需要 COM1..COM4 或设备路径</translation>
    </message>
    <message>
        <source>%1: the ports are COM1 to COM4; give a device path for any other</source>
        <extracomment>%1 is the COM given (COM7).</extracomment>
        <translation>%1：端口为 COM1 到 COM4；其他端口请给出设备路径</translation>
    </message>
    <message>
        <source>--forget wants COM1..COM4 or unplugged</source>
        <translation>--forget 需要 COM1..COM4 或 unplugged</translation>
    </message>
    <message>
        <source>usage: pelagor-cli [options] FILE.img
       pelagor-cli --inspect FILE.img
       pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</source>
        <extracomment>pelagor-cli --help, its first lines: keep the command lines as they are, except the words in capitals (FILE, PORT, N, TIME) if wanted.</extracomment>
        <translation>用法：pelagor-cli [选项] FILE.img
      pelagor-cli --inspect FILE.img
      pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</translation>
    </message>
    <message>
        <source>Upgrades Quorvel devices from FILE.img over serial ports, one device on each port, all at once.
</source>
        <translation>用 FILE.img 通过串口同时升级多台 Quorvel 设备，每个端口一台。
</translation>
    </message>
    <message>
        <source>  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device path (default COM1);
                    give it again for each further device
</source>
        <translation>  -p, --port PORT   COM1..COM4（与向导中的编号相同）或设备路径（默认为 COM1）；
                    每增加一台设备就再给一次
</translation>
    </message>
    <message>
        <source>  --list-ports      list the serial ports (node, by-id and by-path names, USB ids, maker,
                    product, serial number, COM number) and where COM1..COM4 lead and
                    why, then exit; with --json as one JSON array
</source>
        <translation>  --list-ports      列出串口（设备节点、by-id 和 by-path 名称、USB ID、制造商、
                    产品、序列号、COM 编号）以及 COM1..COM4 各指向哪里和原因，然
                    后退出；与 --json 一起使用时输出为一个 JSON 数组
</translation>
    </message>
    <message>
        <source>  --forget COMn     free the COM number of a port that is not plugged in, then say where
                    COM1..COM4 lead; --forget unplugged frees every such number
</source>
        <translation>  --forget COMn     释放未插入的端口的 COM 编号，然后显示 COM1..COM4 各指向哪
                    里；--forget unplugged 释放所有这样的编号
</translation>
    </message>
    <message>
        <source>  --trace           every frame sent and every byte received, in hex, on stderr
</source>
        <translation>  --trace           将发送的每一帧和收到的每个字节以十六进制输出到 stderr
</translation>
    </message>
    <message>
        <source>  -q, --quiet       print only the final line (with several ports, the summary too)
</source>
        <translation>  -q, --quiet       只输出最后一行（多个端口时也输出汇总）
</translation>
    </message>
    <message>
        <source>  --json            JSON Lines on stdout instead of the text: start, status, progress,
                    warning, interrupted, result and summary events
</source>
        <translation>  --json            在 stdout 上输出 JSON Lines 而不是文本：start、status、
                    progress、warning、interrupted、result 和 summary 事件
</translation>
    </message>
    <message>
        <source>  --unit LABEL      the unit on the port given just before (with no -p, on COM1): its label
                    or serial number, for the record
</source>
        <translation>  --unit LABEL      前面刚给出的端口（没有 -p 时为 COM1）上设备的标签或序列号，
                    用于记录
</translation>
    </message>
    <message>
        <source>  --station NAME    the bench&apos;s name for the record (default: the setting Bench/Station)
</source>
        <translation>  --station NAME    用于记录的工位名称（默认为设置 Bench/Station）
</translation>
    </message>
    <message>
        <source>  --operator NAME   who runs the bench, for the record
</source>
        <translation>  --operator NAME   操作该工位的人员，用于记录
</translation>
    </message>
    <message>
        <source>  --no-history      do not add this upgrade to the upgrade history
</source>
        <translation>  --no-history      不将此次升级加入升级历史
</translation>
    </message>
    <message>
        <source>  --no-journal      do not send this upgrade&apos;s record to the system journal
</source>
        <translation>  --no-journal      不将此次升级的记录发送到系统日志
</translation>
    </message>
    <message>
        <source>  --history [N]     print the last N entries of the upgrade history (default 20), then exit;
                    with --since or --until, or --summary, every entry unless N is given
</source>
        <translation>  --history [N]     输出升级历史的最后 N 条（默认 20 条），然后退出；与 --since
                    或 --until、或 --summary 一起使用时，除非给出 N，否则输出全
                    部
</translation>
    </message>
    <message>
        <source>  --since TIME      --history from TIME on (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</source>
        <translation>  --since TIME      从 TIME 起的 --history（today、yesterday、2024-03-01、
                    2024-03-01 14:30）
</translation>
    </message>
    <message>
        <source>  --until TIME      --history up to TIME
</source>
        <translation>  --until TIME      到 TIME 为止的 --history
</translation>
    </message>
    <message>
        <source>  --ok              --history of the upgrades that went well
</source>
        <translation>  --ok              成功的升级的 --history
</translation>
    </message>
    <message>
        <source>  --failed          --history of those that failed, blocks written or untouched
</source>
        <translation>  --failed          失败的升级（已写入块的或未改动的）的 --history
</translation>
    </message>
    <message>
        <source>  --csv             --history as CSV, for a spreadsheet
</source>
        <translation>  --csv             以 CSV 格式输出 --history，供电子表格使用
</translation>
    </message>
    <message>
        <source>  --summary         --history as a summary per image: OK, failed after blocks were written,
                    failed with nothing written (untouched), and the times
</source>
        <translation>  --summary         按镜像汇总 --history：成功、写入块后失败、未写入任何内容而失
                    败（未改动），以及时间
</translation>
    </message>
    <message>
        <source>  --inspect         print what FILE.img would send (size, handshake byte, SHA-256s) and
                    warn where it does not look like an upgrade file; sends nothing
</source>
        <translation>  --inspect         输出 FILE.img 将发送的内容（大小、握手字节、SHA-256），并在
                    它看起来不像升级文件时发出警告；不发送任何内容
</translation>
    </message>
    <message>
        <source>  --sha256 HEX      refuse FILE.img unless its SHA-256, of the whole file as sha256sum
                    prints it, is HEX; FILE.img.sha256 beside it, when there is one, is
                    checked the same way; a refused file opens no port (exit status 3)
</source>
        <translation>  --sha256 HEX      除非 FILE.img 整个文件的 SHA-256（与 sha256sum 的输出相同）
                    为 HEX，否则拒绝它；旁边如有 FILE.img.sha256，也同样核对；被
                    拒绝的文件不会打开任何端口（退出状态 3）
</translation>
    </message>
    <message>
        <source>  --repeat          unit after unit: once a unit&apos;s upgrade has ended, each port waits for
                    the next unit&apos;s start byte, for as long as it takes, until Ctrl+C
</source>
        <translation>  --repeat          一台接一台：一台设备升级结束后，每个端口都会等待下一台设备的
                    起始字节，不限时，直到按下 Ctrl+C
</translation>
    </message>
    <message>
        <source>  --bell            ring the terminal&apos;s bell at each result
</source>
        <translation>  --bell            每出一个结果就响一下终端的铃声
</translation>
    </message>
    <message>
        <source>  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;
                    0 runs the ticks back to back, for tests
</source>
        <translation>  --tick-ms N       节拍周期，单位毫秒，0..1000（默认 10）；所有等待时间都随之缩
                    放；0 表示节拍不间断地连续运行，用于测试
</translation>
    </message>
    <message>
        <source>  -h, --help        this text
</source>
        <translation>  -h, --help        本帮助
</translation>
    </message>
    <message>
        <source>  -V, --version     the program&apos;s version
</source>
        <translation>  -V, --version     程序的版本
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
        <translation>COM 编号：每个串口第一次被发现时，获得 COM1..COM4 中最小的空闲编号（先内置端口，
再按插口顺序分配 USB 适配器），并一直保留，无论是否插入，直到您释放它；适配器按
序列号识别，没有序列号的则按插口识别。
四个编号都被占用时，新端口得不到编号。
PELAGOR_COMn，否则设置 Ports/COMn，可以为 COMn 另行指定一个设备节点。
不指向任何端口的 COM 会立即失败（退出状态 4）。
</translation>
    </message>
    <message>
        <source>exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any port), 2 usage error,
3 upgrade file cannot be opened or is not the one pinned, 4 port unavailable (not a single
port could be opened), 130 interrupted (with --repeat, how it ends: whatever the units&apos;
results, which the summary counts)
</source>
        <translation>退出状态：0 升级成功（所有端口），1 升级失败（任一端口），2 用法错误，3 无法打开
升级文件或它不是指定的镜像，4 端口不可用（一个端口也打不开），130 已中断（使用
--repeat 时这是正常的结束方式，无论各台设备结果如何，汇总会统计它们）
</translation>
    </message>
    <message>
        <source>--tick-ms wants a whole number of milliseconds, 0 to %1</source>
        <translation>--tick-ms 需要 0 到 %1 之间的整数毫秒数</translation>
    </message>
    <message>
        <source>--unit names one unit, and --repeat upgrades one after another on each port: leave --unit out</source>
        <translation>--unit 指定的是一台设备，而 --repeat 会在每个端口上逐台升级：请去掉 --unit</translation>
    </message>
    <message>
        <source>--sha256 wants the upgrade file&apos;s SHA-256 once: 64 hex digits, as sha256sum prints them</source>
        <translation>--sha256 需要给出一次升级文件的 SHA-256：64 位十六进制数字，与 sha256sum 的输出相同</translation>
    </message>
    <message>
        <source>--unit goes after the -p of the port its unit is on</source>
        <translation>--unit 应放在其设备所在端口的 -p 之后</translation>
    </message>
    <message>
        <source>--unit wants the unit&apos;s label or serial number</source>
        <translation>--unit 需要设备的标签或序列号</translation>
    </message>
    <message>
        <source>%1 has two units (%2 and %3); give one --unit after each -p</source>
        <extracomment>%1 is a port; %2 and %3 the two units given for it.</extracomment>
        <translation>%1 有两台设备（%2 和 %3）；请在每个 -p 后给出一个 --unit</translation>
    </message>
    <message>
        <source>--station and --operator want a name</source>
        <translation>--station 和 --operator 需要一个名称</translation>
    </message>
    <message>
        <source>--since, --until, --ok, --failed, --csv and --summary go with --history</source>
        <translation>--since、--until、--ok、--failed、--csv 和 --summary 须与 --history 一起使用</translation>
    </message>
    <message>
        <source>--unit, --station and --operator go with an upgrade</source>
        <translation>--unit、--station 和 --operator 须与升级一起使用</translation>
    </message>
    <message>
        <source>--%1 wants a time: today, yesterday, now, a date (2024-03-01) or a date and time (2024-03-01 14:30)</source>
        <extracomment>%1 is since or until; today, yesterday, now and the dates&apos; forms are what the option takes: keep them.</extracomment>
        <translation>--%1 需要一个时间：today、yesterday、now、日期（2024-03-01）或日期和时间（2024-03-01 14:30）</translation>
    </message>
    <message>
        <source>--ok and --failed go alone</source>
        <translation>--ok 和 --failed 不能同时使用</translation>
    </message>
    <message>
        <source>--csv and --json go alone</source>
        <translation>--csv 和 --json 不能同时使用</translation>
    </message>
    <message>
        <source>--history takes one number of entries at most</source>
        <translation>--history 最多只接受一个条数</translation>
    </message>
    <message>
        <source>--history wants a number of entries, 1 or more</source>
        <translation>--history 的条数须为 1 或更大</translation>
    </message>
    <message>
        <source>no upgrade file given</source>
        <translation>未给出升级文件</translation>
    </message>
    <message numerus="yes">
        <source>one upgrade file at a time (got %n)</source>
        <extracomment>%n upgrade files were given.</extracomment>
        <translation>
            <numerusform>一次只能给一个升级文件（给出了 %n 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>--list-ports, --history, --inspect and --forget each go alone</source>
        <translation>--list-ports、--history、--inspect 和 --forget 都只能单独使用</translation>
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
        <translation>请打开设备电源.....</translation>
    </message>
    <message>
        <source>Programming %1%</source>
        <extracomment>The status line while blocks go out; %1 is how far it has come, 0 to 99, and &quot;%&quot; the percent sign.</extracomment>
        <translation>正在写入 %1%</translation>
    </message>
    <message>
        <source>Upgrade Complete</source>
        <extracomment>The status line once the device has taken the last block.</extracomment>
        <translation>升级完成</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK</source>
        <extracomment>How an upgrade ended: the result box&apos;s text and the command line&apos;s last line. Quorvel is the device&apos;s name.</extracomment>
        <translation>Quorvel 升级成功</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed</source>
        <translation>Quorvel 升级失败</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <source>untouched</source>
        <translation>未改动</translation>
    </message>
    <message numerus="yes">
        <source>all %n blocks acknowledged</source>
        <extracomment>Why a transfer ended: it worked.</extracomment>
        <translation>
            <numerusform>全部 %n 块均已确认</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no start byte from the device after %n prompts of %1 s each</source>
        <extracomment>%n prompts to switch the device on, each of %1 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>提示打开电源 %n 次（每次 %1 秒）后，仍未收到设备的起始字节</numerusform>
        </translation>
    </message>
    <message>
        <source>no acknowledgement of the handshake within %1 s</source>
        <extracomment>%1 is a number of seconds (&quot;s&quot;).</extracomment>
        <translation>%1 秒内没有收到握手的确认</translation>
    </message>
    <message numerus="yes">
        <source>no acknowledgement for block %1 of %n within %2 s</source>
        <extracomment>Block %1 of all %n blocks went unanswered for %2 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>第 %1 块（共 %n 块）在 %2 秒内没有收到确认</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the port has gone (cable pulled or device hung up) after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>已确认 %1 块（共 %n 块）后，端口消失了（线缆被拔出或设备断开了连接）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped by the user after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>已确认 %1 块（共 %n 块）后被用户停止</numerusform>
        </translation>
    </message>
    <message>
        <source>the port could not be opened; nothing was sent</source>
        <translation>无法打开端口；未发送任何内容</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <extracomment>%1 is why the transfer ended (&quot;no start byte from the device ...&quot;).</extracomment>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>The port has gone: %1</source>
        <extracomment>%1 names the port: &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot; or a path.</extracomment>
        <translation>端口已消失：%1</translation>
    </message>
    <message>
        <source>All %1 blocks were written: the Quorvel has its new firmware.</source>
        <translation>全部 %1 块均已写入：Quorvel 已装上新固件。</translation>
    </message>
    <message>
        <source>The upgrade stopped at the first block: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>升级在第一块时停止：Quorvel 的固件不完整。</translation>
    </message>
    <message>
        <source>The upgrade stopped after block %1 of %2: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>升级在第 %1 块（共 %2 块）之后停止：Quorvel 的固件不完整。</translation>
    </message>
    <message>
        <source>No block of the firmware was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>固件一块也没有发送：Quorvel 的固件没有改变。</translation>
    </message>
    <message>
        <source>Nothing was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>未发送任何内容：Quorvel 的固件没有改变。</translation>
    </message>
    <message>
        <source>Switch the Quorvel off, then upgrade again now with the same file and switch it on when asked.</source>
        <translation>请关闭 Quorvel 的电源，然后立即用同一个文件重新升级，并在提示时打开电源。</translation>
    </message>
    <message>
        <source>Switch the Quorvel off and on again, and check that it works as it should.</source>
        <translation>请关闭 Quorvel 的电源再重新打开，检查它是否正常工作。</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, and leave the Quorvel connected. </source>
        <translation>请重新插好线缆（或 USB 串口适配器），并让 Quorvel 保持连接。</translation>
    </message>
    <message>
        <source>Leave the Quorvel connected and do not use it until it has been upgraded. </source>
        <translation>请让 Quorvel 保持连接，在升级完成之前不要使用它。</translation>
    </message>
    <message>
        <source>Check that the Quorvel is switched on, that the serial cable is plugged in at both ends, and that %1 is the port it is connected to; then upgrade again and switch the Quorvel on when asked.</source>
        <translation>请检查 Quorvel 是否已打开电源、串口线两端是否都已插好，以及 %1 是否就是它所连接的端口；然后重新升级，并在提示时打开 Quorvel 的电源。</translation>
    </message>
    <message>
        <source>The Quorvel did not take this upgrade file&apos;s handshake: check that the file is the one for this Quorvel. </source>
        <translation>Quorvel 没有接受此升级文件的握手：请检查该文件是否适用于这台 Quorvel。</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, then upgrade again.</source>
        <translation>请重新插好线缆（或 USB 串口适配器），然后重新升级。</translation>
    </message>
    <message>
        <source>Upgrade again when you are ready.</source>
        <translation>准备好后请重新升级。</translation>
    </message>
    <message>
        <source>Upgrade again when the port can be opened.</source>
        <translation>端口可以打开后请重新升级。</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>已升级</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完整</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>未改变</translation>
    </message>
    <message>
        <source>Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then upgrade them again now with the same file and switch them on when asked.</source>
        <translation>部分写入、固件不完整的设备：%1。请让它们保持连接；关闭电源，然后立即用同一个文件重新升级，并在提示时打开电源。</translation>
    </message>
    <message>
        <source>To upgrade again only the devices that failed: %1</source>
        <translation>只重新升级失败的设备：%1</translation>
    </message>
    <message>
        <source>No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the serial cable is plugged in at both ends and that %3 is the port it is connected to. Nothing has been sent yet.</source>
        <translation>Quorvel 已有 %1 秒没有应答（最多等待 %2 秒）。它的电源打开了吗？请检查串口线两端是否都已插好，以及 %3 是否就是它所连接的端口。尚未发送任何内容。</translation>
    </message>
    <message>
        <source>The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it switched on and connected. None of the firmware has been sent yet.</source>
        <translation>Quorvel 已有 %1 秒没有确认握手（最多等待 %2 秒）。请保持它的电源打开并保持连接。固件尚未发送任何部分。</translation>
    </message>
    <message>
        <source>No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel switched on and connected: the upgrade goes on by itself when it answers.</source>
        <translation>第 %1 块（共 %2 块）已有 %3 秒没有收到确认（最多等待 %4 秒）。请保持 Quorvel 的电源打开并保持连接：它一应答，升级就会自动继续。</translation>
    </message>
    <message>
        <source>waiting for the start byte (%1 s)</source>
        <translation>正在等待起始字节（%1 秒）</translation>
    </message>
    <message>
        <source>waiting for the handshake&apos;s acknowledgement (%1 s)</source>
        <translation>正在等待握手的确认（%1 秒）</translation>
    </message>
    <message>
        <source>waiting for block %1 (%2 s)</source>
        <translation>正在等待第 %1 块（%2 秒）</translation>
    </message>
    <message>
        <source>Stop the upgrade?</source>
        <translation>要停止升级吗？</translation>
    </message>
    <message>
        <source>The Quorvel&apos;s firmware is being written (block %1 of %2). If you stop now, it is left incomplete, and the Quorvel will not work until it has been upgraded again.</source>
        <translation>正在写入 Quorvel 的固件（第 %1 块，共 %2 块）。如果现在停止，固件将不完整，在重新升级之前 Quorvel 将无法工作。</translation>
    </message>
    <message>
        <source>The Quorvel is waiting for its new firmware; none of it has been written yet. If you stop now, its firmware stays as it was.</source>
        <translation>Quorvel 正在等待新固件；尚未写入任何内容。如果现在停止，它的固件将保持原样。</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>In front of something the user should know that does not stop the upgrade; %1 is that text.</extracomment>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>Cannot find upgrade file</source>
        <extracomment>The headline of the box when the chosen upgrade file cannot be read.</extracomment>
        <translation>找不到升级文件</translation>
    </message>
    <message>
        <source>Selected COM port unavailable</source>
        <extracomment>The headline when the port cannot be opened (&quot;COM port&quot; as in Setup, ComPort).</extracomment>
        <translation>所选的 COM 端口不可用</translation>
    </message>
    <message>
        <source>%1: no such device (%2)</source>
        <translation>%1：没有该设备（%2）</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3), and it is another user&apos;s: removing it needs an administrator (sudo rm %2); then try again</source>
        <translation>%1：锁文件 %2 是一个已不再运行的程序（PID %3）留下的，并且属于另一个用户：删除它需要管理员（sudo rm %2）；然后再试一次</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3): remove it (rm %2), then try again</source>
        <translation>%1：锁文件 %2 是一个已不再运行的程序（PID %3）留下的：请删除它（rm %2），然后再试一次</translation>
    </message>
    <message>
        <source>%1: in use by %2; let it finish or end it, then try again</source>
        <translation>%1：正被 %2 使用；请等它结束或将其关闭，然后再试一次</translation>
    </message>
    <message>
        <source>%1: in use: the lock file %2 holds it; remove that file if no program uses the port, then try again</source>
        <translation>%1：正在使用中：锁文件 %2 占用着它；如果没有程序在使用该端口，请删除该文件，然后再试一次</translation>
    </message>
    <message>
        <source>%1: in use (%2)</source>
        <translation>%1：正在使用中（%2）</translation>
    </message>
    <message>
        <source>%1: the line settings could not be applied (%2)</source>
        <translation>%1：无法应用线路设置（%2）</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>该端口</translation>
    </message>
    <message>
        <source>(That lasts until the adapter is unplugged or the computer restarts.) Then upgrade.</source>
        <translation>（此设置在拔下适配器或重启电脑之前一直有效。）然后再升级。</translation>
    </message>
    <message>
        <source>%1: you may not open this port. It belongs to the group %2, which you are not in. This needs an administrator, once:</source>
        <translation>%1：您无权打开此端口。它属于 %2 组，而您不在该组中。需要管理员执行一次以下操作：</translation>
    </message>
    <message>
        <source>Then log out and in again, and upgrade.</source>
        <translation>然后注销并重新登录，再进行升级。</translation>
    </message>
    <message>
        <source>%1: you may not open this port yet. You were added to the group %2, which it belongs to, after you logged in: log out and in again, then upgrade.</source>
        <translation>%1：您还不能打开此端口。您是在登录之后才被加入它所属的 %2 组的：请注销并重新登录，然后再升级。</translation>
    </message>
    <message>
        <source>%1: you may not open this port: only %2 may read and write it (mode %3). This needs an administrator:</source>
        <translation>%1：您无权打开此端口：只有 %2 可以读写它（模式 %3）。需要管理员执行以下操作：</translation>
    </message>
    <message>
        <source>%1: you may not open this port (it needs read and write access). This needs an administrator:</source>
        <translation>%1：您无权打开此端口（需要读写权限）。需要管理员执行以下操作：</translation>
    </message>
    <message>
        <source>%1: permission denied; the device belongs to the group %2: join it (sudo adduser $USER %2), then log in again</source>
        <translation>%1：权限不够；该设备属于 %2 组：请加入该组（sudo adduser $USER %2），然后重新登录</translation>
    </message>
    <message>
        <source>%1: permission denied; you joined the group %2, which the device belongs to, after this login started: log out and in again (or start a new login shell: su - $USER), then try again</source>
        <translation>%1：权限不够；您是在本次登录开始之后才加入该设备所属的 %2 组的：请注销并重新登录（或启动一个新的登录 shell：su - $USER），然后再试一次</translation>
    </message>
    <message>
        <source>%1: permission denied; you need read and write access to the device</source>
        <translation>%1：权限不够；您需要对该设备的读写权限</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, and the group %3 may read and write the device (mode %4)</source>
        <translation>%1：权限不够；只有它的所有者 %2 和 %3 组可以读写该设备（模式 %4）</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, may read and write the device (mode %3)</source>
        <translation>%1：权限不够；只有它的所有者 %2 可以读写该设备（模式 %3）</translation>
    </message>
    <message>
        <source>%1: permission denied; only the group %2 may read and write the device (mode %3)</source>
        <translation>%1：权限不够；只有 %2 组可以读写该设备（模式 %3）</translation>
    </message>
    <message>
        <source>%1: permission denied; only root may read and write the device (mode %2)</source>
        <extracomment>root is the name of the system&apos;s administrator account: keep it.</extracomment>
        <translation>%1：权限不够；只有 root 可以读写该设备（模式 %2）</translation>
    </message>
    <message>
        <source>%1 is also open in %2, which may take the device&apos;s replies</source>
        <translation>%1 也在 %2 中打开，它可能会截走设备的应答</translation>
    </message>
    <message>
        <source>%1; ./%2 is in the working folder: name it ./%2 to use it</source>
        <translation>%1；工作文件夹中有 ./%2：要使用它，请写成 ./%2</translation>
    </message>
    <message>
        <source>%1, you may not open it</source>
        <translation>%1，您无权打开它</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1（固件 %2）</translation>
    </message>
    <message>
        <source>locked by a lock file whose program is no longer running</source>
        <translation>被锁文件锁定，而留下它的程序已不再运行</translation>
    </message>
    <message>
        <source>No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged in), or connect the cable to the computer&apos;s serial port.</source>
        <translation>没有指向串口的 COM。请插入 USB 串口适配器（插入后会显示在这里），或将线缆连接到电脑的串口。</translation>
    </message>
    <message>
        <source>this is the terminal %1 runs in, not a serial port</source>
        <translation>这是运行 %1 的终端，不是串口</translation>
    </message>
    <message>
        <source>%1 is the system console: kernel messages or a login prompt on it may disturb the upgrade</source>
        <translation>%1 是系统控制台：其上的内核消息或登录提示可能会干扰升级</translation>
    </message>
    <message>
        <source>%1 is the system console and is given no COM number</source>
        <translation>%1 是系统控制台，不分配 COM 编号</translation>
    </message>
    <message>
        <source>the upgrade history cannot be written (%1: %2)</source>
        <translation>无法写入升级历史（%1：%2）</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>设备 %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>工位 %1</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK on %1</source>
        <translation>Quorvel 在 %1 上升级成功</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; blocks were written: the device may hold part of an image</source>
        <translation>Quorvel 在 %1 上升级失败：%2；已写入部分块：设备中可能只有一部分镜像</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; nothing was written to the device</source>
        <translation>Quorvel 在 %1 上升级失败：%2；未向设备写入任何内容</translation>
    </message>
    <message>
        <source>the system journal did not take the record of the upgrade (%1)</source>
        <translation>系统日志没有接收此次升级的记录（%1）</translation>
    </message>
    <message>
        <source>no system journal here (%1 is not there): the upgrades are not recorded in it</source>
        <translation>这里没有系统日志（%1 不存在）：升级不会记录在其中</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>是一个目录</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或目录</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the file was cut short while it was read</source>
        <translation>读取时文件被截短了</translation>
    </message>
    <message>
        <source>the file changed while it was read (it was written to meanwhile); try again once it has been written in full</source>
        <translation>读取时文件发生了变化（其间被写入）；请等它完全写好后再试一次</translation>
    </message>
    <message numerus="yes">
        <source>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</source>
        <extracomment>%1 bytes long, but only %2 of them could be read.</extracomment>
        <translation>
            <numerusform>读取时文件发生了变化（它有 %1 字节，但只能读到 %2 字节）；请等它完全写好后再试一次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives more than the %1 bytes an image can hold</source>
        <extracomment>About an upgrade file read from a pipe: it gave more bytes than %1.</extracomment>
        <translation>
            <numerusform>它给出的数据超过了镜像所能容纳的 %1 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake byte is 00</source>
        <extracomment>%1 bytes long instead of %2 (the full size); the handshake characters are the file&apos;s last two, and 00 is a byte in hex.</extracomment>
        <translation>
            <numerusform>升级文件为 %1 字节，而不是 %2 字节：它没有握手字符，握手字节为 00</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2</source>
        <extracomment>%1 bytes long instead of %2 (the full size).</extracomment>
        <translation>
            <numerusform>升级文件为 %1 字节，而不是 %2 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex digits; the handshake byte is %5</source>
        <extracomment>%1 and %2: where the two characters stand in the file; %3 %4: the bytes found there, in hex; %5: the handshake byte that follows, in hex.</extracomment>
        <translation>握手字符（文件的第 %1 和第 %2 字节：十六进制 %3 %4）并非都是十六进制数字；握手字节为 %5</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <extracomment>Two bytes, in hex: &quot;bytes 00 1F&quot;.</extracomment>
        <translation>字节 %1</translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3</source>
        <extracomment>%1: the file&apos;s name; %2: its size; %3: the handshake byte, in hex.</extracomment>
        <translation>
            <numerusform>升级文件 %1：%2 字节，握手字节 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes; %3: the handshake byte, in hex; %n: how many ports it is sent to at once.</extracomment>
        <translation>
            <numerusform>升级文件 %1：%2 字节，握手字节 %3；%n 个端口</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The rows of pelagor-cli --inspect: a label, then its value; sha256 and sha256sum are names.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>handshake</source>
        <translation>握手</translation>
    </message>
    <message>
        <source>none in the file, byte %1</source>
        <translation>文件中没有，字节 %1</translation>
    </message>
    <message>
        <source>%1, byte %2</source>
        <translation>%1，字节 %2</translation>
    </message>
    <message>
        <source>file sha256</source>
        <translation>文件 sha256</translation>
    </message>
    <message>
        <source>none: the file is longer than an image (%1 bytes) and is not read to its end</source>
        <translation>无：文件比镜像（%1 字节）长，不会读到末尾</translation>
    </message>
    <message>
        <source>%1 (the whole file, as sha256sum prints it)</source>
        <translation>%1（整个文件，与 sha256sum 的输出相同）</translation>
    </message>
    <message>
        <source>%1 (the %2 bytes sent)</source>
        <translation>%1（发送的 %2 字节）</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>by %1: the file&apos;s SHA-256 matches</source>
        <translation>按 %1 校验：文件的 SHA-256 相符</translation>
    </message>
    <message>
        <source>Upgrade file refused: it is not the image pinned</source>
        <translation>已拒绝升级文件：它不是指定的镜像</translation>
    </message>
    <message>
        <source>Upgrade file refused: the SHA-256 it is pinned to cannot be read</source>
        <translation>已拒绝升级文件：无法读取为它指定的 SHA-256</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; --sha256 expects %3</source>
        <translation>%1：文件的 SHA-256 为 %2；--sha256 要求的是 %3</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; %3 expects %4</source>
        <translation>%1：文件的 SHA-256 为 %2；%3 要求的是 %4</translation>
    </message>
    <message>
        <source>%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned</source>
        <translation>%1：%2 字节，比任何镜像（%3 字节）都长，因此不是指定的镜像</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is too long for a list of SHA-256s</source>
        <translation>%1 作为 SHA-256 列表太长了</translation>
    </message>
    <message>
        <source>%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file&apos;s name)</source>
        <translation>%1 第 %2 行：不是 sha256sum 的行（64 位十六进制数字、两个空格和文件名）</translation>
    </message>
    <message>
        <source>%1 gives no SHA-256 for %2</source>
        <translation>%1 中没有 %2 的 SHA-256</translation>
    </message>
    <message>
        <source>%1 gives %2 two different SHA-256s (lines %3 and %4)</source>
        <translation>%1 为 %2 给出了两个不同的 SHA-256（第 %3 行和第 %4 行）</translation>
    </message>
    <message>
        <source>Upgrade with this file anyway?</source>
        <translation>仍要使用此文件升级吗？</translation>
    </message>
    <message>
        <source>only part of the entry was written</source>
        <translation>条目只写入了一部分</translation>
    </message>
    <message>
        <source>the upgrade history cannot be read (%1: %2)</source>
        <translation>无法读取升级历史（%1：%2）</translation>
    </message>
    <message>
        <source>No upgrades in the history yet (%1)</source>
        <translation>升级历史中还没有记录（%1）</translation>
    </message>
    <message>
        <source>No upgrades in the history match (%1)</source>
        <translation>升级历史中没有符合条件的记录（%1）</translation>
    </message>
    <message>
        <source>image</source>
        <extracomment>The columns of pelagor-cli --history --summary, for each image: how many upgrades went well, failed, or failed with nothing written (untouched), the mean times, the first and the last upgrade.</extracomment>
        <translation>镜像</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>mean ok</source>
        <translation>成功平均</translation>
    </message>
    <message>
        <source>mean wait</source>
        <translation>等待平均</translation>
    </message>
    <message>
        <source>first (UTC)</source>
        <translation>最早 (UTC)</translation>
    </message>
    <message>
        <source>last (UTC)</source>
        <translation>最近 (UTC)</translation>
    </message>
    <message>
        <source>time (UTC)</source>
        <comment>column</comment>
        <extracomment>The columns of pelagor-cli --history: short words, as a table&apos;s heading.</extracomment>
        <translation>时间 (UTC)</translation>
    </message>
    <message>
        <source>program</source>
        <comment>column</comment>
        <translation>程序</translation>
    </message>
    <message>
        <source>port</source>
        <comment>column</comment>
        <extracomment>The columns of the table after a run over several ports.</extracomment>
        <translation>端口</translation>
    </message>
    <message>
        <source>device</source>
        <comment>column</comment>
        <translation>设备节点</translation>
    </message>
    <message>
        <source>file</source>
        <comment>column</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>result</source>
        <comment>column</comment>
        <translation>结果</translation>
    </message>
    <message>
        <source>cause</source>
        <comment>column</comment>
        <translation>原因</translation>
    </message>
    <message>
        <source>blocks</source>
        <comment>column</comment>
        <translation>块数</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>column</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>Under the transfer window&apos;s bar and on the command line: the port written to, &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot;.</extracomment>
        <translation>端口 %1</translation>
    </message>
    <message numerus="yes">
        <source>Elapsed %1 s, %2 ticks</source>
        <extracomment>%1 seconds (&quot;s&quot;), %2 ticks of the 10 ms timer.</extracomment>
        <translation>
            <numerusform>已用 %1 秒，%2 个节拍</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 trace lines left out: the output was not read as fast as it came)</source>
        <translation>（省略了 %1 行跟踪信息：输出没有被及时读取）</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <extracomment>The progress line of pelagor-cli: block %1 of %2, %1 padded to three characters.</extracomment>
        <translation>第 %1/%2 块</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <extracomment>%1 is a time (&quot;1:05.3&quot;), on the progress line.</extracomment>
        <translation>约剩 %1</translation>
    </message>
    <message>
        <source>power on</source>
        <extracomment>What a device is at, in the command line&apos;s line for each port: waiting to be switched on, the handshake, sending blocks.</extracomment>
        <translation>等待开机</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <source>unavailable</source>
        <comment>result</comment>
        <extracomment>A port&apos;s result in the table after a run over several ports: it could not be opened; the user stopped the run.</extracomment>
        <translation>不可用</translation>
    </message>
    <message>
        <source>stopped</source>
        <comment>result</comment>
        <translation>已停止</translation>
    </message>
    <message>
        <source>firmware</source>
        <comment>column</comment>
        <translation>固件</translation>
    </message>
    <message>
        <source>time</source>
        <comment>column</comment>
        <translation>用时</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two ports of a list (&quot;COM1, COM2 or COM3&quot;).</extracomment>
        <translation> 或 </translation>
    </message>
    <message>
        <source>%1; nothing was written to %2</source>
        <extracomment>%1: the run&apos;s result; %2: the ports or units not written to.</extracomment>
        <translation>%1；未向 %2 写入任何内容</translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade OK on all %n devices</source>
        <translation>
            <numerusform>Quorvel 升级成功，全部 %n 台设备</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade failed on %1 of %n devices: %2</source>
        <extracomment>%1 of all %n devices failed; %2: the ports they are on, a list.</extracomment>
        <translation>
            <numerusform>Quorvel 升级失败，%n 台设备中有 %1 台：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unit %2</source>
        <translation>%1：第 %2 台</translation>
    </message>
    <message>
        <source>The port has gone while waiting for a unit, and takes no more: %1</source>
        <translation>等待设备时端口已消失，不再接收更多设备：%1</translation>
    </message>
    <message>
        <source>the port has gone while waiting for a unit</source>
        <translation>等待设备时端口已消失</translation>
    </message>
    <message>
        <source>No unit was upgraded</source>
        <translation>没有升级任何设备</translation>
    </message>
    <message>
        <source>%1 unit %2</source>
        <translation>%1 的第 %2 台</translation>
    </message>
    <message>
        <source>%1: port unavailable</source>
        <translation>%1：端口不可用</translation>
    </message>
    <message>
        <source>%1: port gone</source>
        <translation>%1：端口已消失</translation>
    </message>
    <message>
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %4, unit after unit until Ctrl+C</source>
        <translation>升级文件 %1：%2 字节，握手字节 %3；%4，每个端口一台接一台，直到按下 Ctrl+C</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s), each</source>
        <extracomment>How many ports wait for units, each on its own: &quot;1 port&quot;, &quot;4 ports, each&quot;.</extracomment>
        <translation>
            <numerusform>%n 个端口</numerusform>
        </translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The columns of the table of a run unit after unit: how many units each port upgraded, how many failed and how many were left untouched (words that count units, apart from the summary&apos;s that count upgrades).</extracomment>
        <translation>端口</translation>
    </message>
    <message>
        <source>device</source>
        <translation>设备节点</translation>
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
        <translation>最后一台</translation>
    </message>
    <message>
        <source>unit %1: %2</source>
        <translation>第 %1 台：%2</translation>
    </message>
    <message>
        <source>0 done</source>
        <translation>已完成 0 台</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, last %3</source>
        <translation>已完成 %1 台，失败 %2 台，最后一台%3</translation>
    </message>
    <message>
        <source>unit %1 %2</source>
        <translation>第 %1 台 %2</translation>
    </message>
    <message>
        <source>port gone</source>
        <translation>端口已消失</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>built-in serial port, %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>内置串口，%1</translation>
    </message>
    <message>
        <source>USB serial adapter %1:%2</source>
        <extracomment>An adapter that names no product: its vendor and product ids, in hex.</extracomment>
        <translation>USB 串口适配器 %1:%2</translation>
    </message>
    <message>
        <source>%1, the system console</source>
        <extracomment>%1 describes a port: &quot;built-in serial port, ttyS0&quot;.</extracomment>
        <translation>%1，系统控制台</translation>
    </message>
    <message>
        <source>by the socket it is plugged into, as another adapter has its serial number</source>
        <extracomment>How a port is known from one plugging to the next, after &quot;known&quot;: &quot;known by its serial number&quot;.</extracomment>
        <translation>按所插的插口（另一个适配器的序列号与它相同）</translation>
    </message>
    <message>
        <source>by its serial number</source>
        <translation>按序列号</translation>
    </message>
    <message>
        <source>by the socket it is plugged into</source>
        <translation>按所插的插口</translation>
    </message>
    <message>
        <source>by its node</source>
        <translation>按设备节点</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>A program that has the port open: its name, and its process id.</extracomment>
        <translation>%1（PID %2）</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>未知程序</translation>
    </message>
    <message>
        <source>%1, set by %2</source>
        <extracomment>Where a COM leads: %1 is a device path, %2 the variable that names it (PELAGOR_COM1); &quot;not there&quot;: nothing is at that path now.</extracomment>
        <translation>%1，由 %2 指定</translation>
    </message>
    <message>
        <source>%1, set by %2, not there</source>
        <translation>%1，由 %2 指定，不存在</translation>
    </message>
    <message>
        <source>%1, set in the settings</source>
        <extracomment>Where a COM leads: %1 is a device path named in the settings.</extracomment>
        <translation>%1，在设置中指定</translation>
    </message>
    <message>
        <source>%1, set in the settings, not there</source>
        <translation>%1，在设置中指定，不存在</translation>
    </message>
    <message>
        <source>not known: %1</source>
        <extracomment>Where a COM leads cannot be known; %1 says why.</extracomment>
        <translation>未知：%1</translation>
    </message>
    <message>
        <source>nothing plugged in</source>
        <extracomment>Beside a COM: no port is there for it.</extracomment>
        <translation>未插入任何设备</translation>
    </message>
    <message>
        <source>set by %1</source>
        <extracomment>Where a COM comes from: a variable, PELAGOR_COM1.</extracomment>
        <translation>由 %1 指定</translation>
    </message>
    <message>
        <source>set in the settings, %1</source>
        <extracomment>%1 names the setting: Ports/COM1.</extracomment>
        <translation>在设置 %1 中指定</translation>
    </message>
    <message>
        <source>given to the adapter %1, known %2: %3</source>
        <extracomment>%1: the adapter (&quot;FT232R USB UART, FTDI&quot;); %2: how it is known (&quot;by its serial number&quot;); %3: what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>已分配给适配器 %1，%2识别：%3</translation>
    </message>
    <message>
        <source>given to the built-in serial port %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>已分配给内置串口 %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1</source>
        <extracomment>The number is kept for a port that is not plugged in; %1 is what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>未插入任何设备；为 %1 保留</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1 (%2)</source>
        <extracomment>%1: the port (&quot;USB Serial&quot;); %2: what it is known by.</extracomment>
        <translation>未插入任何设备；为 %1（%2）保留</translation>
    </message>
    <message>
        <source>is not one of COM1 to COM4</source>
        <extracomment>After a port&apos;s name, as the user gave it: &quot;COM7 is not one of COM1 to COM4&quot;. COM1 to COM4 are names: keep them.</extracomment>
        <translation>不是 COM1 到 COM4 中的一个</translation>
    </message>
    <message>
        <source>cannot be looked up: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 cannot be looked up: ...&quot;; %1 says why.</extracomment>
        <translation>无法查找：%1</translation>
    </message>
    <message>
        <source>leads to no port now; the COM numbers that do: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 leads to no port now; ...&quot;; %1 lists the COMs that lead somewhere.</extracomment>
        <translation>现在不指向任何端口；指向端口的 COM 编号：%1</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that do: %2</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: the COMs that lead somewhere.</extracomment>
        <translation>现在不指向任何端口（它为未插入的 %1 保留）；指向端口的 COM 编号：%2</translation>
    </message>
    <message>
        <source>leads to no port now; no COM number does: plug in a serial adapter, or name a port with %1 or the setting %2</source>
        <extracomment>After a COM&apos;s name; %1: a variable (PELAGOR_COM2); %2: a setting (Ports/COM2): names, keep them.</extracomment>
        <translation>现在不指向任何端口，也没有任何 COM 编号指向端口：请插入串口适配器，或用 %1 或设置 %2 指定一个端口</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); no COM number does: plug in a serial adapter, or name a port with %2 or the setting %3</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: a variable; %3: a setting.</extracomment>
        <translation>现在不指向任何端口（它为未插入的 %1 保留），也没有任何 COM 编号指向端口：请插入串口适配器，或用 %2 或设置 %3 指定一个端口</translation>
    </message>
    <message>
        <source>%1, not plugged in</source>
        <extracomment>Beside a COM: the port its number is kept for (%1, &quot;USB Serial&quot;), not plugged in; or reached now through another COM, %2.</extracomment>
        <translation>%1，未插入</translation>
    </message>
    <message>
        <source>%1, which %2 leads to now</source>
        <translation>%1，现在由 %2 指向</translation>
    </message>
    <message>
        <source>kept for %1 (%2), which %3 leads to now</source>
        <extracomment>%1: the port; %2: what it is known by; %3: the other COM.</extracomment>
        <translation>为 %1（%2）保留，现在由 %3 指向</translation>
    </message>
    <message>
        <source>leads to no port now: the port it is kept for, %1, is reached as %2 now</source>
        <extracomment>After a COM&apos;s name; %1: the port; %2: the COM that leads to it now.</extracomment>
        <translation>现在不指向任何端口：为它保留的端口 %1 现在通过 %2 访问</translation>
    </message>
    <message>
        <source>%1, interface %2</source>
        <extracomment>One port of an adapter with several: &quot;Dual RS232-HS, FTDI, interface 1&quot;.</extracomment>
        <translation>%1，接口 %2</translation>
    </message>
    <message>
        <source>Waiting for a COM number (unplug a port, then Forget Unplugged): %1</source>
        <extracomment>In the Setup dialog; Forget Unplugged is its button&apos;s name: write it as that button is translated. %1 lists the waiting ports.</extracomment>
        <translation>正在等待 COM 编号（请拔下一个端口，然后点“释放未插入端口”）：%1</translation>
    </message>
    <message>
        <source>%1 is free again; it was kept for %2</source>
        <extracomment>What forgetting a COM number came to; %1 is the COM, %2 the port it was kept for.</extracomment>
        <translation>%1 已重新空出；它原先为 %2 保留</translation>
    </message>
    <message>
        <source>%1 is kept for no port</source>
        <translation>%1 没有为任何端口保留</translation>
    </message>
    <message>
        <source>%1 stays: its port (%2) is plugged in; unplug it to forget its number</source>
        <extracomment>%1: the COM; %2: its port, which is plugged in.</extracomment>
        <translation>%1 保持不变：它的端口（%2）已插入；要释放它的编号，请拔下该端口</translation>
    </message>
    <message>
        <source>no COM number is kept for a port that is not plugged in</source>
        <translation>没有为未插入的端口保留的 COM 编号</translation>
    </message>
    <message>
        <source>leads to no port now, not to what Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <extracomment>After the COM&apos;s label; Setup, ComPort names the menus: write them as translated. %1 is what the dialog showed beside that COM.</extracomment>
        <translation>现在不指向任何端口，而不是您选择时“设置-COM 端口”所显示的（%1）；未发送任何内容：请重新选择端口</translation>
    </message>
    <message>
        <source>is another port now than Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <translation>现在是另一个端口，而不是您选择时“设置-COM 端口”所显示的（%1）；未发送任何内容：请重新选择端口</translation>
    </message>
    <message>
        <source>the COM numbers cannot be kept (%1); they hold for this run only</source>
        <extracomment>%1 says what went wrong with the file that keeps them.</extracomment>
        <translation>无法保存 COM 编号（%1）；它们只在本次运行中有效</translation>
    </message>
    <message>
        <source>the serial number %1 is shared by more than one adapter (%2): each is known by the USB socket it is plugged into, and keeps its COM number only in that socket</source>
        <extracomment>%1: a USB serial number; %2: the adapters.</extracomment>
        <translation>序列号 %1 被多个适配器（%2）共用：每个适配器都按所插的 USB 插口识别，并且只在该插口中保留其 COM 编号</translation>
    </message>
    <message>
        <source>another program has held it for over two seconds</source>
        <extracomment>Why the COM numbers could not be had: their file, &quot;it&quot;.</extracomment>
        <translation>另一个程序占用它已超过两秒</translation>
    </message>
    <message>
        <source>the program was stopped while another program had its turn</source>
        <translation>在等待另一个程序用完时，本程序被停止了</translation>
    </message>
    <message>
        <source>larger than %1 KiB, which no file of COM numbers is: it is not read, and left as it is</source>
        <translation>大于 %1 KiB，不可能是 COM 编号文件：不读取它，保持原样</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2): the COM numbers are kept without taking turns with other programs, which may each give a port a number of its own at once</source>
        <translation>无法锁定 %1（%2）：COM 编号将在不与其他程序轮流的情况下保存，各程序可能同时为同一个端口分配各自的编号</translation>
    </message>
    <message>
        <source>the settings cannot be read (%1: %2)</source>
        <translation>无法读取设置（%1：%2）</translation>
    </message>
    <message>
        <source>Serial ports:</source>
        <extracomment>The headings of pelagor-cli --list-ports.</extracomment>
        <translation>串口：</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>COM ports:</source>
        <translation>COM 端口：</translation>
    </message>
    <message>
        <source>USB id</source>
        <extracomment>Field names in pelagor-cli --list-ports (&quot;by-id&quot; and &quot;by-path&quot; are udev&apos;s folder names and stay as they are).</extracomment>
        <translation>USB ID</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>none yet: udev has not finished setting it up</source>
        <translation>尚无：udev 尚未完成对它的设置</translation>
    </message>
    <message>
        <source>%1 by number, but %2 leads elsewhere</source>
        <translation>按编号为 %1，但 %2 指向别处</translation>
    </message>
    <message>
        <source>none: COM1 to COM4 are held; forget one whose port is not plugged in (pelagor-cli --forget COMn or --forget unplugged)</source>
        <translation>无：COM1 到 COM4 都已被占用；请释放一个端口未插入的编号（pelagor-cli --forget COMn 或 --forget unplugged）</translation>
    </message>
    <message>
        <source>%1, numbered %2, for this run only</source>
        <extracomment>The COM of a port in --list-ports; %1: the COM; %2: how the port is known (&quot;by its serial number&quot;).</extracomment>
        <translation>%1，%2编号，仅限本次运行</translation>
    </message>
    <message>
        <source>%1, numbered %2</source>
        <translation>%1，%2编号</translation>
    </message>
    <message>
        <source>%1, %2, for this run only</source>
        <translation>%1，%2，仅限本次运行</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, missing</source>
        <extracomment>Where a COM leads, in --list-ports: %1 the COM, %2 a path, %3 why (&quot;given to the adapter ...&quot;); %4 the node the path is.</extracomment>
        <translation>%1 -&gt; %2（%3），仅限本次运行，不存在</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), missing</source>
        <translation>%1 -&gt; %2（%3），不存在</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, which is %4</source>
        <translation>%1 -&gt; %2（%3），仅限本次运行，即 %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), which is %4</source>
        <translation>%1 -&gt; %2（%3），即 %4</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only</source>
        <translation>%1 -&gt; %2（%3），仅限本次运行</translation>
    </message>
    <message>
        <source>USB serial adapters without a serial port:</source>
        <translation>没有串口的 USB 串口适配器：</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>USB 串口适配器</translation>
    </message>
    <message>
        <source>%1 (%2) at USB %3</source>
        <extracomment>An adapter without a port: %1 its chip (&quot;CH340&quot;); %2 its ids and what it says of itself; %3 where it is on the USB (&quot;1-1&quot;).</extracomment>
        <translation>%1（%2），位于 USB %3</translation>
    </message>
    <message>
        <source>a program has taken it over (through usbfs)</source>
        <extracomment>Why an adapter has no serial port; usbfs is a name, keep it.</extracomment>
        <translation>某个程序已（通过 usbfs）接管了它</translation>
    </message>
    <message>
        <source>no driver is bound to it: this system may have no driver for it, or the driver&apos;s module is not loaded</source>
        <translation>没有绑定驱动程序：本系统可能没有它的驱动程序，或者驱动程序的模块未加载</translation>
    </message>
    <message>
        <source>no driver is bound to it</source>
        <translation>没有绑定驱动程序</translation>
    </message>
    <message>
        <source>its driver, %1, made no serial port</source>
        <translation>它的驱动程序 %1 没有创建串口</translation>
    </message>
    <message>
        <source>%1; the udev rules file %2 names its ids and may hand it to another program (%3): if you do not need that program, remove the package that owns that file, then plug the adapter in again</source>
        <extracomment>%1: why the adapter has no port; %2: a udev rules file; %3: what it starts.</extracomment>
        <translation>%1；udev 规则文件 %2 列出了它的 ID，可能会把它交给另一个程序（%3）：如果您不需要该程序，请删除包含该文件的软件包，然后重新插入适配器</translation>
    </message>
    <message>
        <source>%1 sets %2</source>
        <extracomment>%1 is a udev rules file; %2 the keys it sets.</extracomment>
        <translation>%1 设置了 %2</translation>
    </message>
    <message>
        <source>%1 sets nothing for it</source>
        <translation>%1 没有为它设置任何内容</translation>
    </message>
    <message>
        <source>%1 only sets who may use it (%2)</source>
        <translation>%1 只设置了谁可以使用它（%2）</translation>
    </message>
    <message>
        <source>%1; udev rules files name its ids, none known to hand it to another program: %2</source>
        <extracomment>%1: why the adapter has no port; %2: what each rules file sets.</extracomment>
        <translation>%1；有 udev 规则文件列出了它的 ID，但已知没有一个会把它交给另一个程序：%2</translation>
    </message>
    <message>
        <source>no port given</source>
        <translation>未给出端口</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>已在本程序中打开</translation>
    </message>
    <message>
        <source>Unsupported line settings &quot;%1&quot;</source>
        <translation>不支持的线路设置“%1”</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>没有那个设备</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Device or resource busy (in use by another program)</source>
        <translation>设备或资源忙（正被另一个程序使用）</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported</source>
        <translation>不支持 1.5 个停止位</translation>
    </message>
    <message>
        <source>low latency not offered (%1)</source>
        <translation>不提供低延迟模式（%1）</translation>
    </message>
    <message>
        <source>low latency already on</source>
        <translation>低延迟模式已开启</translation>
    </message>
    <message>
        <source>low latency refused (%1)</source>
        <translation>低延迟模式被拒绝（%1）</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>低延迟模式已开启</translation>
    </message>
    <message>
        <source>%1 is named twice; give each port once</source>
        <translation>%1 被给出了两次；每个端口只能给一次</translation>
    </message>
    <message>
        <source>%1 and %2 are the same device (%3); give each port once</source>
        <translation>%1 和 %2 是同一个设备（%3）；每个端口只能给一次</translation>
    </message>
    <message>
        <source>ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager keeps it off)</source>
        <translation>ModemManager 会探测新串口上是否有调制解调器：sudo systemctl stop ModemManager（sudo systemctl disable ModemManager 可使它保持关闭）</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty (if no braille display is used here)</source>
        <translation>brltty 会把 USB 串口适配器当作盲文显示器占用：sudo apt-get remove brltty（如果这里不使用盲文显示器）</translation>
    </message>
    <message>
        <source>Upgrading a Quorvel&apos;s firmware</source>
        <translation>正在升级 Quorvel 的固件</translation>
    </message>
    <message>
        <source>no system bus (%1): the machine may sleep during the upgrade</source>
        <translation>没有系统总线（%1）：升级期间电脑可能会休眠</translation>
    </message>
    <message>
        <source>the system bus passes no file descriptors: the machine may sleep during the upgrade</source>
        <translation>系统总线不传递文件描述符：升级期间电脑可能会休眠</translation>
    </message>
    <message>
        <source>logind does not hold off sleep (%1): the machine may sleep during the upgrade</source>
        <translation>logind 不阻止休眠（%1）：升级期间电脑可能会休眠</translation>
    </message>
    <message>
        <source>logind gave no lock: the machine may sleep during the upgrade</source>
        <translation>logind 没有给出锁：升级期间电脑可能会休眠</translation>
    </message>
    <message>
        <source>logind holds off sleep until the upgrade ends</source>
        <translation>logind 会阻止休眠，直到升级结束</translation>
    </message>
    <message>
        <source>the system bus (%1) does not answer: the machine may sleep during the upgrade</source>
        <translation>系统总线（%1）没有应答：升级期间电脑可能会休眠</translation>
    </message>
    <message>
        <source>the system bus (%1) is not on a local socket: the machine may sleep during the upgrade</source>
        <translation>系统总线（%1）不在本地套接字上：升级期间电脑可能会休眠</translation>
    </message>
    <message>
        <source>it closed the connection at once</source>
        <translation>它立即关闭了连接</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard</source>
        <translation>Quorvel 升级向导</translation>
    </message>
    <message>
        <source>Frees the COM numbers kept for ports that are not plugged in</source>
        <extracomment>What a screen reader says of the Forget Unplugged button.</extracomment>
        <translation>释放为未插入的端口保留的 COM 编号</translation>
    </message>
    <message>
        <source>looking…</source>
        <translation>正在查找…</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard V1.0</source>
        <translation>Quorvel 升级向导 V1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2.</source>
        <translation>无法打开文件“%1”：%2。</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>打印失败：%1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>无法启动打印机。</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>无法打印该页。</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>没有默认打印机。</translation>
    </message>
    <message>
        <source>no temporary folder for the PDF (%1)</source>
        <translation>没有用于 PDF 的临时文件夹（%1）</translation>
    </message>
    <message>
        <source>the PDF could not be made in full in %1</source>
        <translation>无法在 %1 中完整生成 PDF</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>只能打开一个文件。</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <extracomment>After an error in what the program was given, on a line of its own.</extracomment>
        <translation>请参阅 --help。</translation>
    </message>
    <message>
        <source>Follow these steps to upgrade your Quorvel’s firmware.  You can only upgrade one Quorvel at a time.</source>
        <extracomment>The instructions page, line by line: the heading, drawn in blue. Quorvel is the device&apos;s name; Quorvel Remote Software is a program&apos;s name.</extracomment>
        <translation>请按以下步骤升级 Quorvel 的固件。一次只能升级一台 Quorvel。</translation>
    </message>
    <message>
        <source>1.   Go to %1 and choose Quorvel-Firmware Upgrades.</source>
        <extracomment>A step of the page: keep the number, its full stop and the three spaces after it. %1 is the address of the maker&apos;s download page; &quot;Quorvel-Firmware Upgrades&quot; is the name of a page there.</extracomment>
        <translation>1.   访问 %1，选择“Quorvel-Firmware Upgrades”。</translation>
    </message>
    <message>
        <source>      Follow the instructions and download the latest Quorvel firmware. Note where you save the file.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front.</extracomment>
        <translation>      按照说明下载最新的 Quorvel 固件。记下文件保存在哪里。</translation>
    </message>
    <message>
        <source>2.   Save your Quorvel programs to your PC.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>2.   将 Quorvel 中的程序保存到电脑上。</translation>
    </message>
    <message>
        <source>      You can do this using the Upload function in Quorvel Remote Software.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front. Upload is a function of Quorvel Remote Software, as that program names it.</extracomment>
        <translation>      可以用 Quorvel Remote Software 中的 Upload 功能来保存。</translation>
    </message>
    <message>
        <source>3.   Power off and disconnect all audio cables from the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>3.   关闭 Quorvel 的电源，并拔下它的所有音频线。</translation>
    </message>
    <message>
        <source>4.   Connect an RS232 serial cable from the Quorvel to your computer’s serial port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>4.   用 RS232 串口线将 Quorvel 连接到电脑的串口。</translation>
    </message>
    <message>
        <source>5.   Choose &lt;Setup-ComPort&gt; from the menus above, and select your com port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;Setup-ComPort&gt; names the menu Setup and its item ComPort: write them as the menus are translated, between &lt; and &gt;.</extracomment>
        <translation>5.   从上方菜单中选择 &lt;设置-COM 端口&gt;，然后选择您的 COM 端口。</translation>
    </message>
    <message>
        <source>6.   Choose &lt;File-Upgrade&gt; from the menus above, and power on the Quorvel when prompted.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;File-Upgrade&gt; names the menu File and its item Upgrade, as translated.</extracomment>
        <translation>6.   从上方菜单中选择 &lt;文件-升级&gt;，并在提示时打开 Quorvel 的电源。</translation>
    </message>
    <message>
        <source>7.   The transfer progress window will open showing the progress of the upgrade.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>7.   传输窗口会打开，显示升级的进度。</translation>
    </message>
    <message>
        <source>8.   When transfer is over click OK to complete the process.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. OK is the result box&apos;s button, as Qt names it in the language.</extracomment>
        <translation>8.   传输结束后，单击“确定”完成操作。</translation>
    </message>
    <message>
        <source>9.   Cycle the power off then on and check for normal operation of the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>9.   关闭 Quorvel 的电源再重新打开，检查它是否正常工作。</translation>
    </message>
    <message>
        <source>      You are ready to go!</source>
        <extracomment>The page&apos;s last line: keep the six spaces in front.</extracomment>
        <translation>      全部完成！</translation>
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
        <translation>未改动</translation>
    </message>
    <message numerus="yes">
        <source>%1 on all %n units</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade OK&quot;); %n units were upgraded, one after another.</extracomment>
        <translation>
            <numerusform>%1（全部 %n 台）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 of %n units: %3</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade failed&quot;); %2 of all %n units failed; %3: which, a list.</extracomment>
        <translation>
            <numerusform>%1（%n 台中有 %2 台）：%3</numerusform>
        </translation>
    </message>
    <message>
        <source>failed</source>
        <comment>units</comment>
        <translation>失败</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>units</comment>
        <translation>未改动</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <comment>COM label</comment>
        <extracomment>A COM as the transfer window and the result name it: %1 the COM, %2 the device path it leads to, %3 the port (&quot;FT232R USB UART, FTDI, ttyUSB0&quot;).</extracomment>
        <translation>%1（%2：%3）</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <comment>COM label</comment>
        <extracomment>The same for a COM that a variable or the settings name: %2 the device path, %3 where it comes from (&quot;set by PELAGOR_COM1&quot;).</extracomment>
        <translation>%1（%2，%3）</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menus. The instructions page names two of them with their item, &quot;&lt;File-Upgrade&gt;&quot; and &quot;&lt;Setup-ComPort&gt;&quot;: write those as these are.</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>升级(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;ComPort</source>
        <extracomment>The item that chooses the serial port (COM1 to COM4).</extracomment>
        <translation>COM 端口(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Upgrade Wizard...</source>
        <extracomment>Quorvel Upgrade Wizard is the program&apos;s name, as its window title is translated.</extracomment>
        <translation>关于 Quorvel 升级向导(&amp;A)...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The button that goes on with an upgrade file that warned.</extracomment>
        <translation>继续(&amp;C)</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>显示本帮助并退出。</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Prints the instructions page on the default printer, without a dialog, and ends.</source>
        <translation>不弹出对话框，在默认打印机上打印说明页，然后退出。</translation>
    </message>
    <message>
        <source>Writes the instructions page to a PDF file and ends.</source>
        <extracomment>&quot;file&quot; is what --print-to-pdf takes, in pelagor --help: &quot;--print-to-pdf &lt;file&gt;&quot;.</extracomment>
        <translation>将说明页写入 PDF 文件，然后退出。</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The wizard&apos;s one argument, in pelagor --help: its name, what it is, and how the usage line shows it.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Starts with File, Upgrade, the upgrade file chosen in its folder.</source>
        <extracomment>&quot;image&quot; is what --upgrade takes, in pelagor --help. File, Upgrade names the menu and its item, as translated.</extracomment>
        <translation>从“文件-升级”开始，并在升级文件所在的文件夹中选中它。</translation>
    </message>
    <message>
        <source>image</source>
        <translation>镜像</translation>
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
        <translation>通过串口升级 Quorvel 设备的固件。
“设置-COM 端口”提供 COM1 到 COM4。每个现有的串口第一次被发现时，都会获得
一个自己的 COM 编号，即最小的空闲编号（先内置端口，再按插口顺序分配 USB
适配器），并一直保留，无论是否插入，直到您释放它（“释放未插入端口”或
pelagor-cli --forget）；适配器按序列号识别，没有序列号的则按插口识别。
PELAGOR_COM1..PELAGOR_COM4 或设置 Ports/COM1..COM4 可以为某个 COM 另行指定
一个设备节点。pelagor-cli --list-ports 会显示每个 COM 指向哪里。</translation>
    </message>
    <message>
        <source>A file to open as the document (read only).</source>
        <translation>作为文档打开的文件（只读）。</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[文件]</translation>
    </message>
    <message>
        <source>About Quorvel Upgrader</source>
        <extracomment>The About box&apos;s title; Quorvel Upgrader is the program&apos;s short name.</extracomment>
        <translation>关于 Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a dialog and takes its choice.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Program Data Files (*.img)</source>
        <extracomment>The file dialog&apos;s one filter: its name, then the pattern, which must stay &quot;(*.img)&quot; as it is.</extracomment>
        <translation>程序数据文件 (*.img)</translation>
    </message>
    <message>
        <source>Quorvel Upgrader Update</source>
        <extracomment>The transfer window&apos;s title.</extracomment>
        <translation>Quorvel 升级</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The box around the transfer window&apos;s progress bar.</extracomment>
        <translation>进度</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <extracomment>The title of the dialog that Setup, ComPort opens.</extracomment>
        <translation>设置 COM 端口</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <extracomment>The box around COM1 to COM4 (names, which stay as they are).</extracomment>
        <translation>COM 端口</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a dialog and leaves everything as it was.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Forget Unplugged</source>
        <extracomment>The button that frees the COM numbers kept for ports that are not plugged in; other texts name it (&quot;then Forget Unplugged&quot;).</extracomment>
        <translation>释放未插入端口(&amp;F)</translation>
    </message>
</context>
</TS>
