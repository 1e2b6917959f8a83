<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Cli</name>
    <message>
        <source>--port wants COM1..COM4 or a device path</source>
        <extracomment>An error in what pelagor-cli was given; options and COM1..COM4 stay as they are.</extracomment>
        <translation>يتطلب الخيار ⁦--port⁩ أحد المنافذ COM1..COM4 أو مسار جهاز</translation>
    </message>
    <message>
        <source>%1: the ports are COM1 to COM4; give a device path for any other</source>
        <extracomment>%1 is the COM given (COM7).</extracomment>
        <translation>⁨%1⁩: المنافذ هي COM1 إلى COM4؛ حدِّد مسار جهاز لأي منفذ آخر</translation>
    </message>
    <message>
        <source>--forget wants COM1..COM4 or unplugged</source>
        <translation>يتطلب الخيار ⁦--forget⁩ أحد المنافذ COM1..COM4 أو unplugged</translation>
    </message>
    <message>
        <source>usage: pelagor-cli [options] FILE.img
       pelagor-cli --inspect FILE.img
       pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</source>
        <extracomment>pelagor-cli --help, its first lines: keep the command lines as they are, except the words in capitals (FILE, PORT, N, TIME) if wanted.</extracomment>
        <translation>الاستخدام: pelagor-cli [options] FILE.img
           pelagor-cli --inspect FILE.img
           pelagor-cli --history [N] [--since TIME] [--until TIME] [--ok|--failed] [--csv|--summary]
</translation>
    </message>
    <message>
        <source>Upgrades Quorvel devices from FILE.img over serial ports, one device on each port, all at once.
</source>
        <translation>يرقّي أجهزة Quorvel من الملف FILE.img عبر المنافذ التسلسلية، جهازًا واحدًا على كل منفذ، وكلها في وقت واحد.
</translation>
    </message>
    <message>
        <source>  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device path (default COM1);
                    give it again for each further device
</source>
        <translation>  -p, --port PORT   أحد المنافذ COM1..COM4 (كما في المعالج) أو مسار جهاز (الافتراضي COM1)؛
                    كرّره لكل جهاز إضافي
</translation>
    </message>
    <message>
        <source>  --list-ports      list the serial ports (node, by-id and by-path names, USB ids, maker,
                    product, serial number, COM number) and where COM1..COM4 lead and
                    why, then exit; with --json as one JSON array
</source>
        <translation>  --list-ports      عرض المنافذ التسلسلية (ملف الجهاز، واسما by-id وby-path، ومعرّفات USB،
                    والصانع، والمنتج، والرقم التسلسلي، ورقم COM) وإلى أين يؤدي كل من COM1..COM4
                    ولماذا، ثم الخروج؛ ومع --json في مصفوفة JSON واحدة
</translation>
    </message>
    <message>
        <source>  --forget COMn     free the COM number of a port that is not plugged in, then say where
                    COM1..COM4 lead; --forget unplugged frees every such number
</source>
        <translation>  --forget COMn     تحرير رقم COM لمنفذ غير موصول، ثم بيان إلى أين يؤدي كل من COM1..COM4؛
                    والخيار --forget unplugged يحرّر كل الأرقام من هذا النوع
</translation>
    </message>
    <message>
        <source>  --trace           every frame sent and every byte received, in hex, on stderr
</source>
        <translation>  --trace           كل إطار مُرسَل وكل بايت مُستقبَل، بالنظام الست عشري، على stderr
</translation>
    </message>
    <message>
        <source>  -q, --quiet       print only the final line (with several ports, the summary too)
</source>
        <translation>  -q, --quiet       طباعة السطر الأخير فقط (ومعه الملخّص عند تعدّد المنافذ)
</translation>
    </message>
    <message>
        <source>  --json            JSON Lines on stdout instead of the text: start, status, progress,
                    warning, interrupted, result and summary events
</source>
        <translation>  --json            أسطر JSON Lines على stdout بدل النص: أحداث start، status، progress،
                    warning، interrupted، result، summary
</translation>
    </message>
    <message>
        <source>  --unit LABEL      the unit on the port given just before (with no -p, on COM1): its label
                    or serial number, for the record
</source>
        <translation>  --unit LABEL      الجهاز الموصول بالمنفذ المذكور قبله مباشرة (وعلى COM1 إن لم يُذكر -p):
                    تسميته أو رقمه التسلسلي، للقيد
</translation>
    </message>
    <message>
        <source>  --station NAME    the bench&apos;s name for the record (default: the setting Bench/Station)
</source>
        <translation>  --station NAME    اسم منصة العمل للقيد (الافتراضي: الإعداد Bench/Station)
</translation>
    </message>
    <message>
        <source>  --operator NAME   who runs the bench, for the record
</source>
        <translation>  --operator NAME   من يشغّل منصة العمل، للقيد
</translation>
    </message>
    <message>
        <source>  --no-history      do not add this upgrade to the upgrade history
</source>
        <translation>  --no-history      عدم إضافة هذه الترقية إلى سجل الترقيات
</translation>
    </message>
    <message>
        <source>  --no-journal      do not send this upgrade&apos;s record to the system journal
</source>
        <translation>  --no-journal      عدم إرسال قيد هذه الترقية إلى سجل النظام
</translation>
    </message>
    <message>
        <source>  --history [N]     print the last N entries of the upgrade history (default 20), then exit;
                    with --since or --until, or --summary, every entry unless N is given
</source>
        <translation>  --history [N]     طباعة آخر N من قيود سجل الترقيات (الافتراضي 20)، ثم الخروج؛
                    ومع --since أو --until أو --summary كل القيود، ما لم يُحدَّد N
</translation>
    </message>
    <message>
        <source>  --since TIME      --history from TIME on (today, yesterday, 2024-03-01, 2024-03-01 14:30)
</source>
        <translation>  --since TIME      قيود --history ابتداءً من TIME (today، yesterday، 2024-03-01، 2024-03-01 14:30)
</translation>
    </message>
    <message>
        <source>  --until TIME      --history up to TIME
</source>
        <translation>  --until TIME      قيود --history حتى TIME
</translation>
    </message>
    <message>
        <source>  --ok              --history of the upgrades that went well
</source>
        <translation>  --ok              قيود --history للترقيات التي نجحت
</translation>
    </message>
    <message>
        <source>  --failed          --history of those that failed, blocks written or untouched
</source>
        <translation>  --failed          قيود --history للترقيات التي فشلت، سواء كُتبت كتل أم لم يُمسّ الجهاز
</translation>
    </message>
    <message>
        <source>  --csv             --history as CSV, for a spreadsheet
</source>
        <translation>  --csv             قيود --history بصيغة CSV، لجداول البيانات
</translation>
    </message>
    <message>
        <source>  --summary         --history as a summary per image: OK, failed after blocks were written,
                    failed with nothing written (untouched), and the times
</source>
        <translation>  --summary         قيود --history ملخّصة لكل صورة: الناجحة، والفاشلة بعد كتابة كتل،
                    والفاشلة دون كتابة أي شيء (لم يُمسّ)، والأوقات
</translation>
    </message>
    <message>
        <source>  --inspect         print what FILE.img would send (size, handshake byte, SHA-256s) and
                    warn where it does not look like an upgrade file; sends nothing
</source>
        <translation>  --inspect         طباعة ما سيرسله FILE.img (الحجم، وبايت المصافحة، وقيم SHA-256)
                    والتحذير حيث لا يبدو ملف ترقية؛ لا يُرسَل شيء
</translation>
    </message>
    <message>
        <source>  --sha256 HEX      refuse FILE.img unless its SHA-256, of the whole file as sha256sum
                    prints it, is HEX; FILE.img.sha256 beside it, when there is one, is
                    checked the same way; a refused file opens no port (exit status 3)
</source>
        <translation>  --sha256 HEX      رفض FILE.img ما لم تكن قيمة SHA-256 للملف كله، كما يطبعها sha256sum،
                    هي HEX؛ ويُفحص الملف FILE.img.sha256 المجاور له، إن وُجد، بالطريقة نفسها؛
                    ولا يُفتح أي منفذ لملف مرفوض (حالة الخروج 3)
</translation>
    </message>
    <message>
        <source>  --repeat          unit after unit: once a unit&apos;s upgrade has ended, each port waits for
                    the next unit&apos;s start byte, for as long as it takes, until Ctrl+C
</source>
        <translation>  --repeat          جهازًا بعد جهاز: حين تنتهي ترقية جهاز، ينتظر كل منفذ بايت البدء
                    من الجهاز التالي، مهما طال الانتظار، حتى Ctrl+C
</translation>
    </message>
    <message>
        <source>  --bell            ring the terminal&apos;s bell at each result
</source>
        <translation>  --bell            قرع جرس الطرفية عند كل نتيجة
</translation>
    </message>
    <message>
        <source>  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;
                    0 runs the ticks back to back, for tests
</source>
        <translation>  --tick-ms N       مدة النبضة بالملّي ثانية، من 0 إلى 1000 (الافتراضي 10)؛ وكل انتظار يتناسب معها؛
                    والقيمة 0 تُجري النبضات متتالية دون توقف، للاختبارات
</translation>
    </message>
    <message>
        <source>  -h, --help        this text
</source>
        <translation>  -h, --help        هذا النص
</translation>
    </message>
    <message>
        <source>  -V, --version     the program&apos;s version
</source>
        <translation>  -V, --version     إصدار البرنامج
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
        <translation>أرقام COM: يحصل كل منفذ تسلسلي، عند أول ظهور له، على أصغر رقم شاغر من COM1..COM4
(المنافذ المدمجة أولًا، ثم محوّلات USB بحسب المقبس)، ويحتفظ به، موصولًا كان أم لا،
إلى أن تنساه؛ ويُعرف المحوّل برقمه التسلسلي، أو بمقبسه إن لم يكن له رقم.
وما دامت الأرقام الأربعة كلها محجوزة، لا يحصل منفذ جديد على أي رقم.
يحدّد PELAGOR_COMn، وإلا فالإعداد Ports/COMn، ملف جهاز لرقم COMn بدلًا من ذلك.
وأي COM لا يؤدي إلى منفذ يفشل فورًا (حالة الخروج 4).
</translation>
    </message>
    <message>
        <source>exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any port), 2 usage error,
3 upgrade file cannot be opened or is not the one pinned, 4 port unavailable (not a single
port could be opened), 130 interrupted (with --repeat, how it ends: whatever the units&apos;
results, which the summary counts)
</source>
        <translation>حالة الخروج: 0 نجحت الترقية (على كل المنافذ)، 1 فشلت الترقية (على أي منفذ)، 2 خطأ في الاستخدام،
3 تعذّر فتح ملف الترقية أو ليس هو الملف المثبَّت، 4 المنفذ غير متاح (لم يمكن فتح أي منفذ)،
130 قوطع التشغيل (ومع --repeat هكذا ينتهي، أيًّا كانت نتائج الأجهزة التي يعدّها
الملخّص)
</translation>
    </message>
    <message>
        <source>--tick-ms wants a whole number of milliseconds, 0 to %1</source>
        <translation>يتطلب الخيار ⁦--tick-ms⁩ عددًا صحيحًا من الملّي ثانية، من 0 إلى %1</translation>
    </message>
    <message>
        <source>--unit names one unit, and --repeat upgrades one after another on each port: leave --unit out</source>
        <translation>يسمّي الخيار ⁦--unit⁩ جهازًا واحدًا، بينما يرقّي ⁦--repeat⁩ الأجهزة واحدًا بعد آخر على كل منفذ: احذف ⁦--unit⁩</translation>
    </message>
    <message>
        <source>--sha256 wants the upgrade file&apos;s SHA-256 once: 64 hex digits, as sha256sum prints them</source>
        <translation>يتطلب الخيار ⁦--sha256⁩ قيمة SHA-256 لملف الترقية مرة واحدة: 64 رقمًا ست عشريًا، كما يطبعها sha256sum</translation>
    </message>
    <message>
        <source>--unit goes after the -p of the port its unit is on</source>
        <translation>يأتي الخيار ⁦--unit⁩ بعد الخيار ⁦-p⁩ للمنفذ الموصول به جهازه</translation>
    </message>
    <message>
        <source>--unit wants the unit&apos;s label or serial number</source>
        <translation>يتطلب الخيار ⁦--unit⁩ تسمية الجهاز أو رقمه التسلسلي</translation>
    </message>
    <message>
        <source>%1 has two units (%2 and %3); give one --unit after each -p</source>
        <extracomment>%1 is a port; %2 and %3 the two units given for it.</extracomment>
        <translation>للمنفذ ⁨%1⁩ جهازان (⁨%2⁩ و⁨%3⁩)؛ حدِّد ⁦--unit⁩ واحدًا بعد كل ⁦-p⁩</translation>
    </message>
    <message>
        <source>--station and --operator want a name</source>
        <translation>يتطلب الخياران ⁦--station⁩ و⁦--operator⁩ اسمًا</translation>
    </message>
    <message>
        <source>--since, --until, --ok, --failed, --csv and --summary go with --history</source>
        <translation>الخيارات ⁦--since⁩ و⁦--until⁩ و⁦--ok⁩ و⁦--failed⁩ و⁦--csv⁩ و⁦--summary⁩ لا تُستعمل إلا مع ⁦--history⁩</translation>
    </message>
    <message>
        <source>--unit, --station and --operator go with an upgrade</source>
        <translation>الخيارات ⁦--unit⁩ و⁦--station⁩ و⁦--operator⁩ لا تُستعمل إلا مع ترقية</translation>
    </message>
    <message>
        <source>--%1 wants a time: today, yesterday, now, a date (2024-03-01) or a date and time (2024-03-01 14:30)</source>
        <extracomment>%1 is since or until; today, yesterday, now and the dates&apos; forms are what the option takes: keep them.</extracomment>
        <translation>يتطلب الخيار ⁦--%1⁩ وقتًا: today أو yesterday أو now، أو تاريخًا (2024-03-01)، أو تاريخًا ووقتًا (⁦2024-03-01 14:30⁩)</translation>
    </message>
    <message>
        <source>--ok and --failed go alone</source>
        <translation>لا يُستعمل ⁦--ok⁩ و⁦--failed⁩ معًا</translation>
    </message>
    <message>
        <source>--csv and --json go alone</source>
        <translation>لا يُستعمل ⁦--csv⁩ و⁦--json⁩ معًا</translation>
    </message>
    <message>
        <source>--history takes one number of entries at most</source>
        <translation>لا يأخذ الخيار ⁦--history⁩ أكثر من عدد واحد للقيود</translation>
    </message>
    <message>
        <source>--history wants a number of entries, 1 or more</source>
        <translation>يتطلب الخيار ⁦--history⁩ عددًا من القيود، 1 أو أكثر</translation>
    </message>
    <message>
        <source>no upgrade file given</source>
        <translation>لم يُحدَّد ملف ترقية</translation>
    </message>
    <message numerus="yes">
        <source>one upgrade file at a time (got %n)</source>
        <extracomment>%n upgrade files were given.</extracomment>
        <translation>
            <numerusform>ملف ترقية واحد في كل مرة (أُعطي %n)</numerusform>
            <numerusform>ملف ترقية واحد في كل مرة (أُعطي %n)</numerusform>
            <numerusform>ملف ترقية واحد في كل مرة (أُعطي ملفان)</numerusform>
            <numerusform>ملف ترقية واحد في كل مرة (أُعطيت %n ملفات)</numerusform>
            <numerusform>ملف ترقية واحد في كل مرة (أُعطي %n ملفًا)</numerusform>
            <numerusform>ملف ترقية واحد في كل مرة (أُعطي %n ملف)</numerusform>
        </translation>
    </message>
    <message>
        <source>--list-ports, --history, --inspect and --forget each go alone</source>
        <translation>الخيارات ⁦--list-ports⁩ و⁦--history⁩ و⁦--inspect⁩ و⁦--forget⁩ يُستعمل كلٌّ منها وحده</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not shown: &quot;RTL&quot; for a language written from right to left (Arabic, Hebrew), &quot;LTR&quot; for any other. It turns the wizard&apos;s windows and page.</extracomment>
        <translation>RTL</translation>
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
        <translation>يُرجى تشغيل الجهاز الآن.....</translation>
    </message>
    <message>
        <source>Programming %1%</source>
        <extracomment>The status line while blocks go out; %1 is how far it has come, 0 to 99, and &quot;%&quot; the percent sign.</extracomment>
        <translation>جارٍ البرمجة %1%</translation>
    </message>
    <message>
        <source>Upgrade Complete</source>
        <extracomment>The status line once the device has taken the last block.</extracomment>
        <translation>اكتملت الترقية</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK</source>
        <extracomment>How an upgrade ended: the result box&apos;s text and the command line&apos;s last line. Quorvel is the device&apos;s name.</extracomment>
        <translation>نجحت ترقية Quorvel</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed</source>
        <translation>فشلت ترقية Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>result</comment>
        <extracomment>An upgrade&apos;s result in a table&apos;s cell.</extracomment>
        <translation>نجاح</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>result</comment>
        <translation>فشل</translation>
    </message>
    <message>
        <source>untouched</source>
        <translation>لم يُمسّ</translation>
    </message>
    <message numerus="yes">
        <source>all %n blocks acknowledged</source>
        <extracomment>Why a transfer ended: it worked.</extracomment>
        <translation>
            <numerusform>أُكّد استلام جميع الكتل الـ%n</numerusform>
            <numerusform>أُكّد استلام الكتلة الوحيدة</numerusform>
            <numerusform>أُكّد استلام الكتلتين كلتيهما</numerusform>
            <numerusform>أُكّد استلام جميع الكتل الـ%n</numerusform>
            <numerusform>أُكّد استلام جميع الكتل الـ%n</numerusform>
            <numerusform>أُكّد استلام جميع الكتل الـ%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no start byte from the device after %n prompts of %1 s each</source>
        <extracomment>%n prompts to switch the device on, each of %1 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>لم يصل بايت البدء من الجهاز بعد %n مطالبة بالتشغيل، مدة كل منها %1 ث</numerusform>
            <numerusform>لم يصل بايت البدء من الجهاز بعد مطالبة واحدة بالتشغيل مدتها %1 ث</numerusform>
            <numerusform>لم يصل بايت البدء من الجهاز بعد مطالبتين بالتشغيل، مدة كل منهما %1 ث</numerusform>
            <numerusform>لم يصل بايت البدء من الجهاز بعد %n مطالبات بالتشغيل، مدة كل منها %1 ث</numerusform>
            <numerusform>لم يصل بايت البدء من الجهاز بعد %n مطالبةً بالتشغيل، مدة كل منها %1 ث</numerusform>
            <numerusform>لم يصل بايت البدء من الجهاز بعد %n مطالبة بالتشغيل، مدة كل منها %1 ث</numerusform>
        </translation>
    </message>
    <message>
        <source>no acknowledgement of the handshake within %1 s</source>
        <extracomment>%1 is a number of seconds (&quot;s&quot;).</extracomment>
        <translation>لم يصل تأكيد استلام المصافحة خلال %1 ث</translation>
    </message>
    <message numerus="yes">
        <source>no acknowledgement for block %1 of %n within %2 s</source>
        <extracomment>Block %1 of all %n blocks went unanswered for %2 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>لم يصل تأكيد استلام الكتلة %1 من %n خلال %2 ث</numerusform>
            <numerusform>لم يصل تأكيد استلام الكتلة %1 من %n خلال %2 ث</numerusform>
            <numerusform>لم يصل تأكيد استلام الكتلة %1 من %n خلال %2 ث</numerusform>
            <numerusform>لم يصل تأكيد استلام الكتلة %1 من %n خلال %2 ث</numerusform>
            <numerusform>لم يصل تأكيد استلام الكتلة %1 من %n خلال %2 ث</numerusform>
            <numerusform>لم يصل تأكيد استلام الكتلة %1 من %n خلال %2 ث</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the port has gone (cable pulled or device hung up) after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>اختفى المنفذ (فُصل الكبل أو أنهى الجهاز الاتصال) بعد %1 من %n كتلة</numerusform>
            <numerusform>اختفى المنفذ (فُصل الكبل أو أنهى الجهاز الاتصال) بعد %1 من كتلة واحدة</numerusform>
            <numerusform>اختفى المنفذ (فُصل الكبل أو أنهى الجهاز الاتصال) بعد %1 من كتلتين</numerusform>
            <numerusform>اختفى المنفذ (فُصل الكبل أو أنهى الجهاز الاتصال) بعد %1 من %n كتل</numerusform>
            <numerusform>اختفى المنفذ (فُصل الكبل أو أنهى الجهاز الاتصال) بعد %1 من %n كتلة</numerusform>
            <numerusform>اختفى المنفذ (فُصل الكبل أو أنهى الجهاز الاتصال) بعد %1 من %n كتلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped by the user after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>أوقف المستخدم النقل بعد %1 من %n كتلة</numerusform>
            <numerusform>أوقف المستخدم النقل بعد %1 من كتلة واحدة</numerusform>
            <numerusform>أوقف المستخدم النقل بعد %1 من كتلتين</numerusform>
            <numerusform>أوقف المستخدم النقل بعد %1 من %n كتل</numerusform>
            <numerusform>أوقف المستخدم النقل بعد %1 من %n كتلة</numerusform>
            <numerusform>أوقف المستخدم النقل بعد %1 من %n كتلة</numerusform>
        </translation>
    </message>
    <message>
        <source>the port could not be opened; nothing was sent</source>
        <translation>تعذّر فتح المنفذ؛ لم يُرسَل شيء</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <extracomment>%1 is why the transfer ended (&quot;no start byte from the device ...&quot;).</extracomment>
        <translation>السبب: %1</translation>
    </message>
    <message>
        <source>The port has gone: %1</source>
        <extracomment>%1 names the port: &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot; or a path.</extracomment>
        <translation>اختفى المنفذ: ‎%1</translation>
    </message>
    <message>
        <source>All %1 blocks were written: the Quorvel has its new firmware.</source>
        <translation>كُتبت جميع الكتل الـ%1: أصبح لدى جهاز Quorvel برنامجه الثابت الجديد.</translation>
    </message>
    <message>
        <source>The upgrade stopped at the first block: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>توقفت الترقية عند الكتلة الأولى: البرنامج الثابت لجهاز Quorvel غير مكتمل.</translation>
    </message>
    <message>
        <source>The upgrade stopped after block %1 of %2: the Quorvel&apos;s firmware is incomplete.</source>
        <translation>توقفت الترقية بعد الكتلة %1 من %2: البرنامج الثابت لجهاز Quorvel غير مكتمل.</translation>
    </message>
    <message>
        <source>No block of the firmware was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>لم تُرسَل أي كتلة من البرنامج الثابت: البرنامج الثابت لجهاز Quorvel لم يتغيّر.</translation>
    </message>
    <message>
        <source>Nothing was sent: the Quorvel&apos;s firmware is unchanged.</source>
        <translation>لم يُرسَل شيء: البرنامج الثابت لجهاز Quorvel لم يتغيّر.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off, then upgrade again now with the same file and switch it on when asked.</source>
        <translation>أطفئ جهاز Quorvel، ثم أعد الترقية الآن بالملف نفسه، وشغّله حين يُطلب منك ذلك.</translation>
    </message>
    <message>
        <source>Switch the Quorvel off and on again, and check that it works as it should.</source>
        <translation>أطفئ جهاز Quorvel ثم شغّله من جديد، وتحقّق من أنه يعمل كما ينبغي.</translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, and leave the Quorvel connected. </source>
        <translation>أعد توصيل الكبل (أو محوّل USB التسلسلي)، واترك جهاز Quorvel موصولًا. </translation>
    </message>
    <message>
        <source>Leave the Quorvel connected and do not use it until it has been upgraded. </source>
        <translation>اترك جهاز Quorvel موصولًا ولا تستعمله حتى تتم ترقيته. </translation>
    </message>
    <message>
        <source>Check that the Quorvel is switched on, that the serial cable is plugged in at both ends, and that %1 is the port it is connected to; then upgrade again and switch the Quorvel on when asked.</source>
        <translation>تحقّق من أن جهاز Quorvel قيد التشغيل، وأن الكبل التسلسلي موصول من طرفيه، وأن ⁨%1⁩ هو المنفذ الموصول به؛ ثم أعد الترقية وشغّل جهاز Quorvel حين يُطلب منك ذلك.</translation>
    </message>
    <message>
        <source>The Quorvel did not take this upgrade file&apos;s handshake: check that the file is the one for this Quorvel. </source>
        <translation>لم يقبل جهاز Quorvel مصافحة ملف الترقية هذا: تحقّق من أن الملف هو المخصّص لجهاز Quorvel هذا. </translation>
    </message>
    <message>
        <source>Plug the cable (or the USB serial adapter) back in, then upgrade again.</source>
        <translation>أعد توصيل الكبل (أو محوّل USB التسلسلي)، ثم أعد الترقية.</translation>
    </message>
    <message>
        <source>Upgrade again when you are ready.</source>
        <translation>أعد الترقية حين تكون مستعدًا.</translation>
    </message>
    <message>
        <source>Upgrade again when the port can be opened.</source>
        <translation>أعد الترقية حين يصبح فتح المنفذ ممكنًا.</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>رُقّي</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>غير مكتمل</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>لم يتغيّر</translation>
    </message>
    <message>
        <source>Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then upgrade them again now with the same file and switch them on when asked.</source>
        <translation>أجهزة كُتبت جزئيًا، وبرنامجها الثابت غير مكتمل: ⁨%1⁩. اتركها موصولة؛ أطفئها، ثم أعد ترقيتها الآن بالملف نفسه، وشغّلها حين يُطلب منك ذلك.</translation>
    </message>
    <message>
        <source>To upgrade again only the devices that failed: %1</source>
        <translation>لإعادة ترقية الأجهزة التي فشلت فقط: ⁨%1⁩</translation>
    </message>
    <message>
        <source>No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the serial cable is plugged in at both ends and that %3 is the port it is connected to. Nothing has been sent yet.</source>
        <translation>لا ردّ من جهاز Quorvel منذ %1 ث (المهلة %2 ث). هل هو قيد التشغيل؟ تحقّق من أن الكبل التسلسلي موصول من طرفيه، وأن ⁨%3⁩ هو المنفذ الموصول به. لم يُرسَل شيء بعد.</translation>
    </message>
    <message>
        <source>The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it switched on and connected. None of the firmware has been sent yet.</source>
        <translation>لم يؤكّد جهاز Quorvel استلام المصافحة منذ %1 ث (المهلة %2 ث). أبقه قيد التشغيل وموصولًا. لم يُرسَل شيء من البرنامج الثابت بعد.</translation>
    </message>
    <message>
        <source>No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel switched on and connected: the upgrade goes on by itself when it answers.</source>
        <translation>لم يصل تأكيد استلام الكتلة %1 من %2 منذ %3 ث (المهلة %4 ث). أبقِ جهاز Quorvel قيد التشغيل وموصولًا: ستتابع الترقية من تلقاء نفسها حين يردّ.</translation>
    </message>
    <message>
        <source>waiting for the start byte (%1 s)</source>
        <translation>انتظار بايت البدء (%1 ث)</translation>
    </message>
    <message>
        <source>waiting for the handshake&apos;s acknowledgement (%1 s)</source>
        <translation>انتظار تأكيد استلام المصافحة (%1 ث)</translation>
    </message>
    <message>
        <source>waiting for block %1 (%2 s)</source>
        <translation>انتظار الكتلة %1 (%2 ث)</translation>
    </message>
    <message>
        <source>Stop the upgrade?</source>
        <translation>أتريد إيقاف الترقية؟</translation>
    </message>
    <message>
        <source>The Quorvel&apos;s firmware is being written (block %1 of %2). If you stop now, it is left incomplete, and the Quorvel will not work until it has been upgraded again.</source>
        <translation>تجري الآن كتابة البرنامج الثابت لجهاز Quorvel (الكتلة %1 من %2). إن أوقفت الترقية الآن فسيبقى غير مكتمل، ولن يعمل جهاز Quorvel حتى تُعاد ترقيته.</translation>
    </message>
    <message>
        <source>The Quorvel is waiting for its new firmware; none of it has been written yet. If you stop now, its firmware stays as it was.</source>
        <translation>جهاز Quorvel ينتظر برنامجه الثابت الجديد، ولم يُكتب منه شيء بعد. إن أوقفت الترقية الآن فسيبقى برنامجه الثابت كما كان.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>واصل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>أوقف</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>In front of something the user should know that does not stop the upgrade; %1 is that text.</extracomment>
        <translation>تحذير: %1</translation>
    </message>
    <message>
        <source>Cannot find upgrade file</source>
        <extracomment>The headline of the box when the chosen upgrade file cannot be read.</extracomment>
        <translation>تعذّر العثور على ملف الترقية</translation>
    </message>
    <message>
        <source>Selected COM port unavailable</source>
        <extracomment>The headline when the port cannot be opened (&quot;COM port&quot; as in Setup, ComPort).</extracomment>
        <translation>منفذ COM المحدَّد غير متاح</translation>
    </message>
    <message>
        <source>%1: no such device (%2)</source>
        <translation>‏‎%1: لا يوجد جهاز كهذا (%2)</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3), and it is another user&apos;s: removing it needs an administrator (sudo rm %2); then try again</source>
        <translation>‏‎%1: ملف القفل ⁨%2⁩ تركه برنامج لم يعد يعمل (رقم العملية %3)، وهو ملك مستخدم آخر: حذفه يحتاج إلى مدير النظام (⁦sudo rm %2⁩)؛ ثم أعد المحاولة</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that is no longer running (pid %3): remove it (rm %2), then try again</source>
        <translation>‏‎%1: ملف القفل ⁨%2⁩ تركه برنامج لم يعد يعمل (رقم العملية %3): احذفه (⁦rm %2⁩)، ثم أعد المحاولة</translation>
    </message>
    <message>
        <source>%1: in use by %2; let it finish or end it, then try again</source>
        <translation>‏‎%1: يستعمله %2؛ دعه ينتهي أو أنهِه، ثم أعد المحاولة</translation>
    </message>
    <message>
        <source>%1: in use: the lock file %2 holds it; remove that file if no program uses the port, then try again</source>
        <translation>‏‎%1: مشغول: ملف القفل ⁨%2⁩ يحجزه؛ احذف هذا الملف إن لم يكن أي برنامج يستعمل المنفذ، ثم أعد المحاولة</translation>
    </message>
    <message>
        <source>%1: in use (%2)</source>
        <translation>‏‎%1: مشغول (%2)</translation>
    </message>
    <message>
        <source>%1: the line settings could not be applied (%2)</source>
        <translation>‏‎%1: تعذّر تطبيق إعدادات الخط (%2)</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>(That lasts until the adapter is unplugged or the computer restarts.) Then upgrade.</source>
        <translation>(يبقى ذلك ساريًا حتى يُفصل المحوّل أو يُعاد تشغيل الحاسوب.) ثم ابدأ الترقية.</translation>
    </message>
    <message>
        <source>%1: you may not open this port. It belongs to the group %2, which you are not in. This needs an administrator, once:</source>
        <translation>‏‎%1: لا يحق لك فتح هذا المنفذ. فهو يتبع المجموعة ⁨%2⁩، وأنت لست عضوًا فيها. يحتاج هذا إلى مدير النظام، مرة واحدة:</translation>
    </message>
    <message>
        <source>Then log out and in again, and upgrade.</source>
        <translation>ثم سجّل الخروج وادخل من جديد، وابدأ الترقية.</translation>
    </message>
    <message>
        <source>%1: you may not open this port yet. You were added to the group %2, which it belongs to, after you logged in: log out and in again, then upgrade.</source>
        <translation>‏‎%1: لا يحق لك فتح هذا المنفذ بعد. فقد أُضفت إلى المجموعة ⁨%2⁩ التي يتبعها بعد أن سجّلت دخولك: سجّل الخروج وادخل من جديد، ثم ابدأ الترقية.</translation>
    </message>
    <message>
        <source>%1: you may not open this port: only %2 may read and write it (mode %3). This needs an administrator:</source>
        <translation>‏‎%1: لا يحق لك فتح هذا المنفذ: لا يحق القراءة منه والكتابة إليه إلا للمستخدم ⁨%2⁩ (الأذونات %3). يحتاج هذا إلى مدير النظام:</translation>
    </message>
    <message>
        <source>%1: you may not open this port (it needs read and write access). This needs an administrator:</source>
        <translation>‏‎%1: لا يحق لك فتح هذا المنفذ (يلزم إذن القراءة والكتابة). يحتاج هذا إلى مدير النظام:</translation>
    </message>
    <message>
        <source>%1: permission denied; the device belongs to the group %2: join it (sudo adduser $USER %2), then log in again</source>
        <translation>‏‎%1: رُفض التصريح؛ الجهاز يتبع المجموعة ⁨%2⁩: انضم إليها (⁦sudo adduser $USER %2⁩)، ثم سجّل الدخول من جديد</translation>
    </message>
    <message>
        <source>%1: permission denied; you joined the group %2, which the device belongs to, after this login started: log out and in again (or start a new login shell: su - $USER), then try again</source>
        <translation>‏‎%1: رُفض التصريح؛ انضممت إلى المجموعة ⁨%2⁩، التي يتبعها الجهاز، بعد بدء جلسة الدخول هذه: سجّل الخروج وادخل من جديد (أو ابدأ صدفة دخول جديدة: ⁦su - $USER⁩)، ثم أعد المحاولة</translation>
    </message>
    <message>
        <source>%1: permission denied; you need read and write access to the device</source>
        <translation>‏‎%1: رُفض التصريح؛ يلزمك إذن القراءة والكتابة على الجهاز</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, and the group %3 may read and write the device (mode %4)</source>
        <translation>‏‎%1: رُفض التصريح؛ لا يحق القراءة من الجهاز والكتابة إليه إلا لمالكه ⁨%2⁩ وللمجموعة ⁨%3⁩ (الأذونات %4)</translation>
    </message>
    <message>
        <source>%1: permission denied; only its owner, %2, may read and write the device (mode %3)</source>
        <translation>‏‎%1: رُفض التصريح؛ لا يحق القراءة من الجهاز والكتابة إليه إلا لمالكه ⁨%2⁩ (الأذونات %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only the group %2 may read and write the device (mode %3)</source>
        <translation>‏‎%1: رُفض التصريح؛ لا يحق القراءة من الجهاز والكتابة إليه إلا للمجموعة ⁨%2⁩ (الأذونات %3)</translation>
    </message>
    <message>
        <source>%1: permission denied; only root may read and write the device (mode %2)</source>
        <extracomment>root is the name of the system&apos;s administrator account: keep it.</extracomment>
        <translation>‏‎%1: رُفض التصريح؛ لا يحق القراءة من الجهاز والكتابة إليه إلا للمستخدم root (الأذونات %2)</translation>
    </message>
    <message>
        <source>%1 is also open in %2, which may take the device&apos;s replies</source>
        <translation>‏‎%1 مفتوح أيضًا في %2، وقد يلتقط ردود الجهاز</translation>
    </message>
    <message>
        <source>%1; ./%2 is in the working folder: name it ./%2 to use it</source>
        <translation>%1؛ يوجد ⁦./%2⁩ في مجلد العمل: اكتبه ⁦./%2⁩ لاستعماله</translation>
    </message>
    <message>
        <source>%1, you may not open it</source>
        <translation>‏‎%1، ولا يحق لك فتحه</translation>
    </message>
    <message>
        <source>%1 (firmware %2)</source>
        <translation>%1 (البرنامج الثابت ⁨%2⁩)</translation>
    </message>
    <message>
        <source>locked by a lock file whose program is no longer running</source>
        <translation>مقفل بملف قفل لم يعد برنامجه يعمل</translation>
    </message>
    <message>
        <source>No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged in), or connect the cable to the computer&apos;s serial port.</source>
        <translation>لا يؤدي أي COM إلى منفذ تسلسلي. صِل محوّل USB التسلسلي (يظهر هنا حين يوصَل)، أو صِل الكبل بالمنفذ التسلسلي للحاسوب.</translation>
    </message>
    <message>
        <source>this is the terminal %1 runs in, not a serial port</source>
        <translation>هذه هي الطرفية التي يعمل فيها ⁨%1⁩، وليست منفذًا تسلسليًا</translation>
    </message>
    <message>
        <source>%1 is the system console: kernel messages or a login prompt on it may disturb the upgrade</source>
        <translation>‏‎%1 هو طرفية النظام: قد تُربك الترقيةَ رسائلُ النواة أو مطالبة الدخول عليها</translation>
    </message>
    <message>
        <source>%1 is the system console and is given no COM number</source>
        <translation>⁨%1⁩ هو طرفية النظام، فلا يُعطى رقم COM</translation>
    </message>
    <message>
        <source>the upgrade history cannot be written (%1: %2)</source>
        <translation>تتعذّر الكتابة في سجل الترقيات (⁨%1⁩: %2)</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>الجهاز ⁨%1⁩</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>المنصة ⁨%1⁩</translation>
    </message>
    <message>
        <source>Quorvel upgrade OK on %1</source>
        <translation>نجحت ترقية Quorvel على ‎%1</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; blocks were written: the device may hold part of an image</source>
        <translation>فشلت ترقية Quorvel على ‎%1: %2؛ كُتبت كتل: قد يحمل الجهاز جزءًا من صورة</translation>
    </message>
    <message>
        <source>Quorvel upgrade failed on %1: %2; nothing was written to the device</source>
        <translation>فشلت ترقية Quorvel على ‎%1: %2؛ لم يُكتب شيء على الجهاز</translation>
    </message>
    <message>
        <source>the system journal did not take the record of the upgrade (%1)</source>
        <translation>لم يقبل سجل النظام قيد الترقية (%1)</translation>
    </message>
    <message>
        <source>no system journal here (%1 is not there): the upgrades are not recorded in it</source>
        <translation>لا سجل نظام هنا (⁨%1⁩ غير موجود): لا تُقيَّد الترقيات فيه</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>هذا مجلد</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>يتعذّر إنشاء المجلد ⁨%1⁩</translation>
    </message>
    <message>
        <source>the file was cut short while it was read</source>
        <translation>قُصّر الملف أثناء قراءته</translation>
    </message>
    <message>
        <source>the file changed while it was read (it was written to meanwhile); try again once it has been written in full</source>
        <translation>تغيّر الملف أثناء قراءته (كُتب فيه في الأثناء)؛ أعد المحاولة بعد اكتمال كتابته</translation>
    </message>
    <message numerus="yes">
        <source>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</source>
        <extracomment>%1 bytes long, but only %2 of them could be read.</extracomment>
        <translation>
            <numerusform>تغيّر الملف أثناء قراءته (كان طوله %1 بايت، لكن لم يُقرأ منه إلا %2)؛ أعد المحاولة بعد اكتمال كتابته</numerusform>
            <numerusform>تغيّر الملف أثناء قراءته (كان طوله %1 بايت، لكن لم يُقرأ منه إلا %2)؛ أعد المحاولة بعد اكتمال كتابته</numerusform>
            <numerusform>تغيّر الملف أثناء قراءته (كان طوله %1 بايت، لكن لم يُقرأ منه إلا %2)؛ أعد المحاولة بعد اكتمال كتابته</numerusform>
            <numerusform>تغيّر الملف أثناء قراءته (كان طوله %1 بايتات، لكن لم يُقرأ منه إلا %2)؛ أعد المحاولة بعد اكتمال كتابته</numerusform>
            <numerusform>تغيّر الملف أثناء قراءته (كان طوله %1 بايت، لكن لم يُقرأ منه إلا %2)؛ أعد المحاولة بعد اكتمال كتابته</numerusform>
            <numerusform>تغيّر الملف أثناء قراءته (كان طوله %1 بايت، لكن لم يُقرأ منه إلا %2)؛ أعد المحاولة بعد اكتمال كتابته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives more than the %1 bytes an image can hold</source>
        <extracomment>About an upgrade file read from a pipe: it gave more bytes than %1.</extracomment>
        <translation>
            <numerusform>يعطي الملف أكثر من %1 بايت، وهي أقصى سعة للصورة</numerusform>
            <numerusform>يعطي الملف أكثر من %1 بايت، وهي أقصى سعة للصورة</numerusform>
            <numerusform>يعطي الملف أكثر من %1 بايت، وهي أقصى سعة للصورة</numerusform>
            <numerusform>يعطي الملف أكثر من %1 بايتات، وهي أقصى سعة للصورة</numerusform>
            <numerusform>يعطي الملف أكثر من %1 بايت، وهي أقصى سعة للصورة</numerusform>
            <numerusform>يعطي الملف أكثر من %1 بايت، وهي أقصى سعة للصورة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake byte is 00</source>
        <extracomment>%1 bytes long instead of %2 (the full size); the handshake characters are the file&apos;s last two, and 00 is a byte in hex.</extracomment>
        <translation>
            <numerusform>حجم ملف الترقية %1 بايت لا %2: ليس فيه حرفا المصافحة، وبايت المصافحة هو 00</numerusform>
            <numerusform>حجم ملف الترقية %1 بايت لا %2: ليس فيه حرفا المصافحة، وبايت المصافحة هو 00</numerusform>
            <numerusform>حجم ملف الترقية %1 بايت لا %2: ليس فيه حرفا المصافحة، وبايت المصافحة هو 00</numerusform>
            <numerusform>حجم ملف الترقية %1 بايتات لا %2: ليس فيه حرفا المصافحة، وبايت المصافحة هو 00</numerusform>
            <numerusform>حجم ملف الترقية %1 بايت لا %2: ليس فيه حرفا المصافحة، وبايت المصافحة هو 00</numerusform>
            <numerusform>حجم ملف الترقية %1 بايت لا %2: ليس فيه حرفا المصافحة، وبايت المصافحة هو 00</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2</source>
        <extracomment>%1 bytes long instead of %2 (the full size).</extracomment>
        <translation>
            <numerusform>حجم ملف الترقية %1 بايت لا %2</numerusform>
            <numerusform>حجم ملف الترقية %1 بايت لا %2</numerusform>
            <numerusform>حجم ملف الترقية %1 بايت لا %2</numerusform>
            <numerusform>حجم ملف الترقية %1 بايتات لا %2</numerusform>
            <numerusform>حجم ملف الترقية %1 بايت لا %2</numerusform>
            <numerusform>حجم ملف الترقية %1 بايت لا %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex digits; the handshake byte is %5</source>
        <extracomment>%1 and %2: where the two characters stand in the file; %3 %4: the bytes found there, in hex; %5: the handshake byte that follows, in hex.</extracomment>
        <translation>حرفا المصافحة (البايتان %1 و%2 من الملف: ⁦%3 %4⁩ بالنظام الست عشري) ليسا كلاهما رقمين ست عشريين؛ بايت المصافحة هو %5</translation>
    </message>
    <message>
        <source>bytes %1</source>
        <extracomment>Two bytes, in hex: &quot;bytes 00 1F&quot;.</extracomment>
        <translation>البايتان ⁦%1⁩</translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3</source>
        <extracomment>%1: the file&apos;s name; %2: its size; %3: the handshake byte, in hex.</extracomment>
        <translation>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايتات، بايت المصافحة %3</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes; %3: the handshake byte, in hex; %n: how many ports it is sent to at once.</extracomment>
        <translation>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3؛ %n منفذ</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3؛ منفذ واحد</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3؛ منفذان</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3؛ %n منافذ</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3؛ %n منفذًا</numerusform>
            <numerusform>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3؛ %n منفذ</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The rows of pelagor-cli --inspect: a label, then its value; sha256 and sha256sum are names.</extracomment>
        <translation>الملف</translation>
    </message>
    <message>
        <source>size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>handshake</source>
        <translation>المصافحة</translation>
    </message>
    <message>
        <source>none in the file, byte %1</source>
        <translation>لا شيء في الملف، البايت %1</translation>
    </message>
    <message>
        <source>%1, byte %2</source>
        <translation>%1، البايت %2</translation>
    </message>
    <message>
        <source>file sha256</source>
        <translation>sha256 للملف</translation>
    </message>
    <message>
        <source>none: the file is longer than an image (%1 bytes) and is not read to its end</source>
        <translation>لا شيء: الملف أطول من أي صورة (%1 بايت)، فلا يُقرأ حتى نهايته</translation>
    </message>
    <message>
        <source>%1 (the whole file, as sha256sum prints it)</source>
        <translation>⁦%1⁩ (للملف كله، كما يطبعها sha256sum)</translation>
    </message>
    <message>
        <source>%1 (the %2 bytes sent)</source>
        <translation>⁦%1⁩ (للبايتات المُرسَلة، وعددها %2)</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>مثبَّت</translation>
    </message>
    <message>
        <source>by %1: the file&apos;s SHA-256 matches</source>
        <translation>بواسطة ⁨%1⁩: قيمة SHA-256 للملف مطابقة</translation>
    </message>
    <message>
        <source>Upgrade file refused: it is not the image pinned</source>
        <translation>رُفض ملف الترقية: ليس هو الصورة المثبَّتة</translation>
    </message>
    <message>
        <source>Upgrade file refused: the SHA-256 it is pinned to cannot be read</source>
        <translation>رُفض ملف الترقية: تتعذّر قراءة قيمة SHA-256 المثبَّت عليها</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; --sha256 expects %3</source>
        <translation>⁨%1⁩: قيمة SHA-256 للملف هي ⁦%2⁩؛ والخيار ⁦--sha256⁩ يتوقع ⁦%3⁩</translation>
    </message>
    <message>
        <source>%1: the file&apos;s SHA-256 is %2; %3 expects %4</source>
        <translation>⁨%1⁩: قيمة SHA-256 للملف هي ⁦%2⁩؛ والملف ⁨%3⁩ يتوقع ⁦%4⁩</translation>
    </message>
    <message>
        <source>%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned</source>
        <translation>⁨%1⁩: %2 بايت، وهو أطول من أي صورة (%3 بايت)، فليس هو الصورة المثبَّتة</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تتعذّر قراءة ⁨%1⁩: %2</translation>
    </message>
    <message>
        <source>%1 is too long for a list of SHA-256s</source>
        <translation>⁨%1⁩ أطول من أن يكون قائمة بقيم SHA-256</translation>
    </message>
    <message>
        <source>%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file&apos;s name)</source>
        <translation>⁨%1⁩، السطر %2: ليس سطرًا من أسطر sha256sum (64 رقمًا ست عشريًا، ثم مسافتان، ثم اسم الملف)</translation>
    </message>
    <message>
        <source>%1 gives no SHA-256 for %2</source>
        <translation>لا يذكر ⁨%1⁩ أي قيمة SHA-256 للملف ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1 gives %2 two different SHA-256s (lines %3 and %4)</source>
        <translation>يذكر ⁨%1⁩ للملف ⁨%2⁩ قيمتين مختلفتين لـ SHA-256 (السطران %3 و%4)</translation>
    </message>
    <message>
        <source>Upgrade with this file anyway?</source>
        <translation>أتريد الترقية بهذا الملف رغم ذلك؟</translation>
    </message>
    <message>
        <source>only part of the entry was written</source>
        <translation>لم يُكتب إلا جزء من القيد</translation>
    </message>
    <message>
        <source>the upgrade history cannot be read (%1: %2)</source>
        <translation>تتعذّر قراءة سجل الترقيات (⁨%1⁩: %2)</translation>
    </message>
    <message>
        <source>No upgrades in the history yet (%1)</source>
        <translation>لا ترقيات في السجل بعد (⁨%1⁩)</translation>
    </message>
    <message>
        <source>No upgrades in the history match (%1)</source>
        <translation>لا ترقيات في السجل تطابق الشروط (⁨%1⁩)</translation>
    </message>
    <message>
        <source>image</source>
        <extracomment>The columns of pelagor-cli --history --summary, for each image: how many upgrades went well, failed, or failed with nothing written (untouched), the mean times, the first and the last upgrade.</extracomment>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ناجحة</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>فاشلة</translation>
    </message>
    <message>
        <source>mean ok</source>
        <translation>متوسط الناجحة</translation>
    </message>
    <message>
        <source>mean wait</source>
        <translation>متوسط الانتظار</translation>
    </message>
    <message>
        <source>first (UTC)</source>
        <translation>الأولى (UTC)</translation>
    </message>
    <message>
        <source>last (UTC)</source>
        <translation>الأخيرة (UTC)</translation>
    </message>
    <message>
        <source>time (UTC)</source>
        <comment>column</comment>
        <extracomment>The columns of pelagor-cli --history: short words, as a table&apos;s heading.</extracomment>
        <translation>الوقت (UTC)</translation>
    </message>
    <message>
        <source>program</source>
        <comment>column</comment>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>port</source>
        <comment>column</comment>
        <extracomment>The columns of the table after a run over several ports.</extracomment>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>device</source>
        <comment>column</comment>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>file</source>
        <comment>column</comment>
        <translation>الملف</translation>
    </message>
    <message>
        <source>result</source>
        <comment>column</comment>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>cause</source>
        <comment>column</comment>
        <translation>السبب</translation>
    </message>
    <message>
        <source>blocks</source>
        <comment>column</comment>
        <translation>الكتل</translation>
    </message>
    <message>
        <source>seconds</source>
        <comment>column</comment>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>Port %1</source>
        <extracomment>Under the transfer window&apos;s bar and on the command line: the port written to, &quot;COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)&quot;.</extracomment>
        <translation>المنفذ ‎%1</translation>
    </message>
    <message numerus="yes">
        <source>Elapsed %1 s, %2 ticks</source>
        <extracomment>%1 seconds (&quot;s&quot;), %2 ticks of the 10 ms timer.</extracomment>
        <translation>
            <numerusform>المدة المنقضية %1 ث، %2 نبضة</numerusform>
            <numerusform>المدة المنقضية %1 ث، %2 نبضة</numerusform>
            <numerusform>المدة المنقضية %1 ث، %2 نبضة</numerusform>
            <numerusform>المدة المنقضية %1 ث، %2 نبضات</numerusform>
            <numerusform>المدة المنقضية %1 ث، %2 نبضة</numerusform>
            <numerusform>المدة المنقضية %1 ث، %2 نبضة</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 trace lines left out: the output was not read as fast as it came)</source>
        <translation>(أُسقطت من التتبّع أسطر عددها %1: لم تُقرأ المخرجات بسرعة ورودها)</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>قوطع</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <extracomment>The progress line of pelagor-cli: block %1 of %2, %1 padded to three characters.</extracomment>
        <translation>الكتلة %1 من %2</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <extracomment>%1 is a time (&quot;1:05.3&quot;), on the progress line.</extracomment>
        <translation>بقي نحو %1</translation>
    </message>
    <message>
        <source>power on</source>
        <extracomment>What a device is at, in the command line&apos;s line for each port: waiting to be switched on, the handshake, sending blocks.</extracomment>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>programming</source>
        <translation>البرمجة</translation>
    </message>
    <message>
        <source>unavailable</source>
        <comment>result</comment>
        <extracomment>A port&apos;s result in the table after a run over several ports: it could not be opened; the user stopped the run.</extracomment>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>stopped</source>
        <comment>result</comment>
        <translation>أُوقف</translation>
    </message>
    <message>
        <source>firmware</source>
        <comment>column</comment>
        <translation>البرنامج الثابت</translation>
    </message>
    <message>
        <source>time</source>
        <comment>column</comment>
        <translation>الوقت</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two ports of a list (&quot;COM1, COM2 or COM3&quot;).</extracomment>
        <translation> أو </translation>
    </message>
    <message>
        <source>%1; nothing was written to %2</source>
        <extracomment>%1: the run&apos;s result; %2: the ports or units not written to.</extracomment>
        <translation>%1؛ لم يُكتب شيء على %2</translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade OK on all %n devices</source>
        <translation>
            <numerusform>نجحت ترقية Quorvel على %n جهاز</numerusform>
            <numerusform>نجحت ترقية Quorvel على جهاز واحد</numerusform>
            <numerusform>نجحت ترقية Quorvel على الجهازين كليهما</numerusform>
            <numerusform>نجحت ترقية Quorvel على الأجهزة الـ%n كلها</numerusform>
            <numerusform>نجحت ترقية Quorvel على الأجهزة الـ%n كلها</numerusform>
            <numerusform>نجحت ترقية Quorvel على الأجهزة الـ%n كلها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade failed on %1 of %n devices: %2</source>
        <extracomment>%1 of all %n devices failed; %2: the ports they are on, a list.</extracomment>
        <translation>
            <numerusform>فشلت ترقية Quorvel على %1 من %n جهاز: %2</numerusform>
            <numerusform>فشلت ترقية Quorvel على %1 من جهاز واحد: %2</numerusform>
            <numerusform>فشلت ترقية Quorvel على %1 من جهازين: %2</numerusform>
            <numerusform>فشلت ترقية Quorvel على %1 من %n أجهزة: %2</numerusform>
            <numerusform>فشلت ترقية Quorvel على %1 من %n جهازًا: %2</numerusform>
            <numerusform>فشلت ترقية Quorvel على %1 من %n جهاز: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: unit %2</source>
        <translation>⁨%1⁩: الجهاز %2</translation>
    </message>
    <message>
        <source>The port has gone while waiting for a unit, and takes no more: %1</source>
        <translation>اختفى المنفذ أثناء انتظار جهاز، ولن يقبل أجهزة أخرى: ‎%1</translation>
    </message>
    <message>
        <source>the port has gone while waiting for a unit</source>
        <translation>اختفى المنفذ أثناء انتظار جهاز</translation>
    </message>
    <message>
        <source>No unit was upgraded</source>
        <translation>لم تتم ترقية أي جهاز</translation>
    </message>
    <message>
        <source>%1 unit %2</source>
        <translation>⁨%1⁩ الجهاز %2</translation>
    </message>
    <message>
        <source>%1: port unavailable</source>
        <translation>⁨%1⁩: المنفذ غير متاح</translation>
    </message>
    <message>
        <source>%1: port gone</source>
        <translation>⁨%1⁩: اختفى المنفذ</translation>
    </message>
    <message>
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %4, unit after unit until Ctrl+C</source>
        <translation>ملف الترقية ⁨%1⁩: %2 بايت، بايت المصافحة %3؛ %4، جهازًا بعد جهاز حتى Ctrl+C</translation>
    </message>
    <message numerus="yes">
        <source>%n port(s), each</source>
        <extracomment>How many ports wait for units, each on its own: &quot;1 port&quot;, &quot;4 ports, each&quot;.</extracomment>
        <translation>
            <numerusform>%n منفذ</numerusform>
            <numerusform>منفذ واحد</numerusform>
            <numerusform>منفذان، كلٌّ على حدة</numerusform>
            <numerusform>%n منافذ، كلٌّ على حدة</numerusform>
            <numerusform>%n منفذًا، كلٌّ على حدة</numerusform>
            <numerusform>%n منفذ، كلٌّ على حدة</numerusform>
        </translation>
    </message>
    <message>
        <source>port</source>
        <extracomment>The columns of the table of a run unit after unit: how many units each port upgraded, how many failed and how many were left untouched (words that count units, apart from the summary&apos;s that count upgrades).</extracomment>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>units</source>
        <translation>الأجهزة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ناجحة</translation>
    </message>
    <message>
        <source>last</source>
        <translation>الأخير</translation>
    </message>
    <message>
        <source>unit %1: %2</source>
        <translation>الجهاز %1: %2</translation>
    </message>
    <message>
        <source>0 done</source>
        <translation>أُنجز 0</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, last %3</source>
        <translation>أُنجز %1، فشل %2، الأخير: %3</translation>
    </message>
    <message>
        <source>unit %1 %2</source>
        <translation>الجهاز %1 %2</translation>
    </message>
    <message>
        <source>port gone</source>
        <translation>اختفى المنفذ</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>أُوقف</translation>
    </message>
    <message>
        <source>built-in serial port, %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>منفذ تسلسلي مدمج، %1</translation>
    </message>
    <message>
        <source>USB serial adapter %1:%2</source>
        <extracomment>An adapter that names no product: its vendor and product ids, in hex.</extracomment>
        <translation>محوّل USB تسلسلي ⁦%1:%2⁩</translation>
    </message>
    <message>
        <source>%1, the system console</source>
        <extracomment>%1 describes a port: &quot;built-in serial port, ttyS0&quot;.</extracomment>
        <translation>%1، طرفية النظام</translation>
    </message>
    <message>
        <source>by the socket it is plugged into, as another adapter has its serial number</source>
        <extracomment>How a port is known from one plugging to the next, after &quot;known&quot;: &quot;known by its serial number&quot;.</extracomment>
        <translation>بالمقبس الموصول به، لأن لمحوّل آخر رقمه التسلسلي نفسه</translation>
    </message>
    <message>
        <source>by its serial number</source>
        <translation>برقمه التسلسلي</translation>
    </message>
    <message>
        <source>by the socket it is plugged into</source>
        <translation>بالمقبس الموصول به</translation>
    </message>
    <message>
        <source>by its node</source>
        <translation>بملف جهازه</translation>
    </message>
    <message>
        <source>%1 (pid %2)</source>
        <extracomment>A program that has the port open: its name, and its process id.</extracomment>
        <translation>%1 (رقم العملية %2)</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>برنامج غير معروف</translation>
    </message>
    <message>
        <source>%1, set by %2</source>
        <extracomment>Where a COM leads: %1 is a device path, %2 the variable that names it (PELAGOR_COM1); &quot;not there&quot;: nothing is at that path now.</extracomment>
        <translation>⁨%1⁩، حدّده %2</translation>
    </message>
    <message>
        <source>%1, set by %2, not there</source>
        <translation>⁨%1⁩، حدّده %2، غير موجود</translation>
    </message>
    <message>
        <source>%1, set in the settings</source>
        <extracomment>Where a COM leads: %1 is a device path named in the settings.</extracomment>
        <translation>⁨%1⁩، محدَّد في الإعدادات</translation>
    </message>
    <message>
        <source>%1, set in the settings, not there</source>
        <translation>⁨%1⁩، محدَّد في الإعدادات، غير موجود</translation>
    </message>
    <message>
        <source>not known: %1</source>
        <extracomment>Where a COM leads cannot be known; %1 says why.</extracomment>
        <translation>غير معروف: %1</translation>
    </message>
    <message>
        <source>nothing plugged in</source>
        <extracomment>Beside a COM: no port is there for it.</extracomment>
        <translation>لا شيء موصول</translation>
    </message>
    <message>
        <source>set by %1</source>
        <extracomment>Where a COM comes from: a variable, PELAGOR_COM1.</extracomment>
        <translation>حدّده %1</translation>
    </message>
    <message>
        <source>set in the settings, %1</source>
        <extracomment>%1 names the setting: Ports/COM1.</extracomment>
        <translation>محدَّد في الإعدادات، %1</translation>
    </message>
    <message>
        <source>given to the adapter %1, known %2: %3</source>
        <extracomment>%1: the adapter (&quot;FT232R USB UART, FTDI&quot;); %2: how it is known (&quot;by its serial number&quot;); %3: what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>أُعطي للمحوّل ‎%1، ويُعرف %2: ⁨%3⁩</translation>
    </message>
    <message>
        <source>given to the built-in serial port %1</source>
        <extracomment>%1 is the port&apos;s node: &quot;ttyS0&quot;.</extracomment>
        <translation>أُعطي للمنفذ التسلسلي المدمج %1</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1</source>
        <extracomment>The number is kept for a port that is not plugged in; %1 is what it is known by (&quot;by-id:usb-FTDI_...&quot;).</extracomment>
        <translation>لا شيء موصول؛ محجوز لـ ⁨%1⁩</translation>
    </message>
    <message>
        <source>nothing plugged in; kept for %1 (%2)</source>
        <extracomment>%1: the port (&quot;USB Serial&quot;); %2: what it is known by.</extracomment>
        <translation>لا شيء موصول؛ محجوز لـ ‎%1 (⁨%2⁩)</translation>
    </message>
    <message>
        <source>is not one of COM1 to COM4</source>
        <extracomment>After a port&apos;s name, as the user gave it: &quot;COM7 is not one of COM1 to COM4&quot;. COM1 to COM4 are names: keep them.</extracomment>
        <translation>ليس من بين COM1 إلى COM4</translation>
    </message>
    <message>
        <source>cannot be looked up: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 cannot be looked up: ...&quot;; %1 says why.</extracomment>
        <translation>يتعذّر البحث عنه: %1</translation>
    </message>
    <message>
        <source>leads to no port now; the COM numbers that do: %1</source>
        <extracomment>After a COM&apos;s name: &quot;COM2 leads to no port now; ...&quot;; %1 lists the COMs that lead somewhere.</extracomment>
        <translation>لا يؤدي الآن إلى أي منفذ؛ أرقام COM التي تؤدي إلى منفذ: %1</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that do: %2</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: the COMs that lead somewhere.</extracomment>
        <translation>لا يؤدي الآن إلى أي منفذ (فهو محجوز لـ ‎%1، وهو غير موصول)؛ أرقام COM التي تؤدي إلى منفذ: %2</translation>
    </message>
    <message>
        <source>leads to no port now; no COM number does: plug in a serial adapter, or name a port with %1 or the setting %2</source>
        <extracomment>After a COM&apos;s name; %1: a variable (PELAGOR_COM2); %2: a setting (Ports/COM2): names, keep them.</extracomment>
        <translation>لا يؤدي الآن إلى أي منفذ، ولا يؤدي أي رقم COM إلى منفذ: صِل محوّلًا تسلسليًا، أو حدّد منفذًا بواسطة %1 أو الإعداد %2</translation>
    </message>
    <message>
        <source>leads to no port now (it is kept for %1, which is not plugged in); no COM number does: plug in a serial adapter, or name a port with %2 or the setting %3</source>
        <extracomment>After a COM&apos;s name; %1: the port the number is kept for; %2: a variable; %3: a setting.</extracomment>
        <translation>لا يؤدي الآن إلى أي منفذ (فهو محجوز لـ ‎%1، وهو غير موصول)، ولا يؤدي أي رقم COM إلى منفذ: صِل محوّلًا تسلسليًا، أو حدّد منفذًا بواسطة %2 أو الإعداد %3</translation>
    </message>
    <message>
        <source>%1, not plugged in</source>
        <extracomment>Beside a COM: the port its number is kept for (%1, &quot;USB Serial&quot;), not plugged in; or reached now through another COM, %2.</extracomment>
        <translation>‏‎%1، غير موصول</translation>
    </message>
    <message>
        <source>%1, which %2 leads to now</source>
        <translation>‏‎%1، ويؤدي إليه الآن %2</translation>
    </message>
    <message>
        <source>kept for %1 (%2), which %3 leads to now</source>
        <extracomment>%1: the port; %2: what it is known by; %3: the other COM.</extracomment>
        <translation>محجوز لـ ‎%1 (⁨%2⁩)، ويؤدي إليه الآن %3</translation>
    </message>
    <message>
        <source>leads to no port now: the port it is kept for, %1, is reached as %2 now</source>
        <extracomment>After a COM&apos;s name; %1: the port; %2: the COM that leads to it now.</extracomment>
        <translation>لا يؤدي الآن إلى أي منفذ: المنفذ المحجوز له، ‎%1، صار يُبلَغ الآن عبر %2</translation>
    </message>
    <message>
        <source>%1, interface %2</source>
        <extracomment>One port of an adapter with several: &quot;Dual RS232-HS, FTDI, interface 1&quot;.</extracomment>
        <translation>‏‎%1، الواجهة %2</translation>
    </message>
    <message>
        <source>Waiting for a COM number (unplug a port, then Forget Unplugged): %1</source>
        <extracomment>In the Setup dialog; Forget Unplugged is its button&apos;s name: write it as that button is translated. %1 lists the waiting ports.</extracomment>
        <translation>بانتظار رقم COM (افصل منفذًا، ثم اضغط «انسَ غير الموصولة»): %1</translation>
    </message>
    <message>
        <source>%1 is free again; it was kept for %2</source>
        <extracomment>What forgetting a COM number came to; %1 is the COM, %2 the port it was kept for.</extracomment>
        <translation>صار %1 شاغرًا من جديد؛ كان محجوزًا لـ ‎%2</translation>
    </message>
    <message>
        <source>%1 is kept for no port</source>
        <translation>%1 غير محجوز لأي منفذ</translation>
    </message>
    <message>
        <source>%1 stays: its port (%2) is plugged in; unplug it to forget its number</source>
        <extracomment>%1: the COM; %2: its port, which is plugged in.</extracomment>
        <translation>يبقى %1: منفذه (‎%2) موصول؛ افصله لتنسى رقمه</translation>
    </message>
    <message>
        <source>no COM number is kept for a port that is not plugged in</source>
        <translation>لا يوجد رقم COM محجوز لمنفذ غير موصول</translation>
    </message>
    <message>
        <source>leads to no port now, not to what Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <extracomment>After the COM&apos;s label; Setup, ComPort names the menus: write them as translated. %1 is what the dialog showed beside that COM.</extracomment>
        <translation>لا يؤدي الآن إلى أي منفذ، لا إلى ما عرضه له «إعداد» ثم «منفذ COM» حين اخترته (⁨%1⁩)؛ لم يُرسَل شيء: اختر المنفذ من جديد</translation>
    </message>
    <message>
        <source>is another port now than Setup, ComPort showed for it when you chose it (%1); nothing was sent: choose the port again</source>
        <translation>يؤدي الآن إلى منفذ غير الذي عرضه له «إعداد» ثم «منفذ COM» حين اخترته (⁨%1⁩)؛ لم يُرسَل شيء: اختر المنفذ من جديد</translation>
    </message>
    <message>
        <source>the COM numbers cannot be kept (%1); they hold for this run only</source>
        <extracomment>%1 says what went wrong with the file that keeps them.</extracomment>
        <translation>يتعذّر حفظ أرقام COM (%1)؛ فهي صالحة لهذا التشغيل فقط</translation>
    </message>
    <message>
        <source>the serial number %1 is shared by more than one adapter (%2): each is known by the USB socket it is plugged into, and keeps its COM number only in that socket</source>
        <extracomment>%1: a USB serial number; %2: the adapters.</extracomment>
        <translation>الرقم التسلسلي ⁨%1⁩ مشترك بين أكثر من محوّل (%2): يُعرف كلٌّ منها بمقبس USB الموصول به، ولا يحتفظ برقم COM إلا في ذلك المقبس</translation>
    </message>
    <message>
        <source>another program has held it for over two seconds</source>
        <extracomment>Why the COM numbers could not be had: their file, &quot;it&quot;.</extracomment>
        <translation>يحجزه برنامج آخر منذ أكثر من ثانيتين</translation>
    </message>
    <message>
        <source>the program was stopped while another program had its turn</source>
        <translation>أُوقف البرنامج بينما كان الدور لبرنامج آخر</translation>
    </message>
    <message>
        <source>larger than %1 KiB, which no file of COM numbers is: it is not read, and left as it is</source>
        <translation>أكبر من %1 كيلوبايت، ولا يبلغ أي ملف لأرقام COM هذا الحجم: لن يُقرأ، وسيُترك كما هو</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2): the COM numbers are kept without taking turns with other programs, which may each give a port a number of its own at once</source>
        <translation>يتعذّر قفل ⁨%1⁩ (%2): تُحفظ أرقام COM دون تناوب مع البرامج الأخرى، وقد يعطي كلٌّ منها منفذًا رقمًا خاصًا به في الوقت نفسه</translation>
    </message>
    <message>
        <source>the settings cannot be read (%1: %2)</source>
        <translation>تتعذّر قراءة الإعدادات (⁨%1⁩: %2)</translation>
    </message>
    <message>
        <source>Serial ports:</source>
        <extracomment>The headings of pelagor-cli --list-ports.</extracomment>
        <translation>المنافذ التسلسلية:</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>لم يُعثر على شيء</translation>
    </message>
    <message>
        <source>COM ports:</source>
        <translation>منافذ COM:</translation>
    </message>
    <message>
        <source>USB id</source>
        <extracomment>Field names in pelagor-cli --list-ports (&quot;by-id&quot; and &quot;by-path&quot; are udev&apos;s folder names and stay as they are).</extracomment>
        <translation>معرّف USB</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>الصانع</translation>
    </message>
    <message>
        <source>product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>none yet: udev has not finished setting it up</source>
        <translation>لا شيء بعد: لم يُنهِ udev إعداده</translation>
    </message>
    <message>
        <source>%1 by number, but %2 leads elsewhere</source>
        <translation>%1 بحسب الرقم، لكن %2 يؤدي إلى مكان آخر</translation>
    </message>
    <message>
        <source>none: COM1 to COM4 are held; forget one whose port is not plugged in (pelagor-cli --forget COMn or --forget unplugged)</source>
        <translation>لا شيء: COM1 إلى COM4 محجوزة؛ انسَ رقمًا منفذه غير موصول (⁦pelagor-cli --forget COMn⁩ أو ⁦--forget unplugged⁩)</translation>
    </message>
    <message>
        <source>%1, numbered %2, for this run only</source>
        <extracomment>The COM of a port in --list-ports; %1: the COM; %2: how the port is known (&quot;by its serial number&quot;).</extracomment>
        <translation>%1، مرقَّم %2، لهذا التشغيل فقط</translation>
    </message>
    <message>
        <source>%1, numbered %2</source>
        <translation>%1، مرقَّم %2</translation>
    </message>
    <message>
        <source>%1, %2, for this run only</source>
        <translation>%1، %2، لهذا التشغيل فقط</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, missing</source>
        <extracomment>Where a COM leads, in --list-ports: %1 the COM, %2 a path, %3 why (&quot;given to the adapter ...&quot;); %4 the node the path is.</extracomment>
        <translation>⁦%1 -&gt; %2⁩ (%3)، لهذا التشغيل فقط، مفقود</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), missing</source>
        <translation>⁦%1 -&gt; %2⁩ (%3)، مفقود</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only, which is %4</source>
        <translation>⁦%1 -&gt; %2⁩ (%3)، لهذا التشغيل فقط، وهو ⁨%4⁩</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), which is %4</source>
        <translation>⁦%1 -&gt; %2⁩ (%3)، وهو ⁨%4⁩</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3), for this run only</source>
        <translation>⁦%1 -&gt; %2⁩ (%3)، لهذا التشغيل فقط</translation>
    </message>
    <message>
        <source>USB serial adapters without a serial port:</source>
        <translation>محوّلات USB تسلسلية بلا منفذ تسلسلي:</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>محوّل USB تسلسلي</translation>
    </message>
    <message>
        <source>%1 (%2) at USB %3</source>
        <extracomment>An adapter without a port: %1 its chip (&quot;CH340&quot;); %2 its ids and what it says of itself; %3 where it is on the USB (&quot;1-1&quot;).</extracomment>
        <translation>%1 (%2) على USB ⁦%3⁩</translation>
    </message>
    <message>
        <source>a program has taken it over (through usbfs)</source>
        <extracomment>Why an adapter has no serial port; usbfs is a name, keep it.</extracomment>
        <translation>استولى عليه برنامج (عبر usbfs)</translation>
    </message>
    <message>
        <source>no driver is bound to it: this system may have no driver for it, or the driver&apos;s module is not loaded</source>
        <translation>لا يرتبط به أي برنامج تشغيل: قد لا يكون لهذا النظام برنامج تشغيل له، أو أن وحدة برنامج التشغيل غير محمَّلة</translation>
    </message>
    <message>
        <source>no driver is bound to it</source>
        <translation>لا يرتبط به أي برنامج تشغيل</translation>
    </message>
    <message>
        <source>its driver, %1, made no serial port</source>
        <translation>لم يُنشئ برنامج تشغيله، %1، أي منفذ تسلسلي</translation>
    </message>
    <message>
        <source>%1; the udev rules file %2 names its ids and may hand it to another program (%3): if you do not need that program, remove the package that owns that file, then plug the adapter in again</source>
        <extracomment>%1: why the adapter has no port; %2: a udev rules file; %3: what it starts.</extracomment>
        <translation>%1؛ ملف قواعد udev ‏⁨%2⁩ يذكر معرّفاته وقد يسلّمه إلى برنامج آخر (%3): إن لم تكن بحاجة إلى ذلك البرنامج، فأزل الحزمة التي تملك ذلك الملف، ثم أعد توصيل المحوّل</translation>
    </message>
    <message>
        <source>%1 sets %2</source>
        <extracomment>%1 is a udev rules file; %2 the keys it sets.</extracomment>
        <translation>⁨%1⁩ يضبط %2</translation>
    </message>
    <message>
        <source>%1 sets nothing for it</source>
        <translation>⁨%1⁩ لا يضبط له شيئًا</translation>
    </message>
    <message>
        <source>%1 only sets who may use it (%2)</source>
        <translation>⁨%1⁩ يحدّد فقط من يحق له استعماله (%2)</translation>
    </message>
    <message>
        <source>%1; udev rules files name its ids, none known to hand it to another program: %2</source>
        <extracomment>%1: why the adapter has no port; %2: what each rules file sets.</extracomment>
        <translation>%1؛ ملفات قواعد udev تذكر معرّفاته، ولا يُعرف أن أيًّا منها يسلّمه إلى برنامج آخر: %2</translation>
    </message>
    <message>
        <source>no port given</source>
        <translation>لم يُحدَّد أي منفذ</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>مفتوح بالفعل في هذا البرنامج</translation>
    </message>
    <message>
        <source>Unsupported line settings &quot;%1&quot;</source>
        <translation>إعدادات خط غير مدعومة «%1»</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>لا يوجد جهاز كهذا</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>رُفض التصريح</translation>
    </message>
    <message>
        <source>Device or resource busy (in use by another program)</source>
        <translation>الجهاز أو المورد مشغول (يستعمله برنامج آخر)</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported</source>
        <translation>قيمة 1.5 بت توقف غير مدعومة</translation>
    </message>
    <message>
        <source>low latency not offered (%1)</source>
        <translation>زمن الاستجابة المنخفض غير متاح (%1)</translation>
    </message>
    <message>
        <source>low latency already on</source>
        <translation>زمن الاستجابة المنخفض مفعَّل مسبقًا</translation>
    </message>
    <message>
        <source>low latency refused (%1)</source>
        <translation>رُفض زمن الاستجابة المنخفض (%1)</translation>
    </message>
    <message>
        <source>low latency on</source>
        <translation>زمن الاستجابة المنخفض مفعَّل</translation>
    </message>
    <message>
        <source>%1 is named twice; give each port once</source>
        <translation>ذُكر ⁨%1⁩ مرتين؛ اذكر كل منفذ مرة واحدة</translation>
    </message>
    <message>
        <source>%1 and %2 are the same device (%3); give each port once</source>
        <translation>⁨%1⁩ و⁨%2⁩ هما الجهاز نفسه (⁨%3⁩)؛ اذكر كل منفذ مرة واحدة</translation>
    </message>
    <message>
        <source>ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager (sudo systemctl disable ModemManager keeps it off)</source>
        <translation>يفحص ModemManager المنافذ التسلسلية الجديدة بحثًا عن أجهزة مودم: ⁦sudo systemctl stop ModemManager⁩ (والأمر ⁦sudo systemctl disable ModemManager⁩ يبقيه متوقفًا)</translation>
    </message>
    <message>
        <source>brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty (if no braille display is used here)</source>
        <translation>يحسب brltty محوّلات USB التسلسلية شاشات برايل: ⁦sudo apt-get remove brltty⁩ (إن لم تكن هنا شاشة برايل مستعملة)</translation>
    </message>
    <message>
        <source>Upgrading a Quorvel&apos;s firmware</source>
        <translation>جارٍ ترقية البرنامج الثابت لجهاز Quorvel</translation>
    </message>
    <message>
        <source>no system bus (%1): the machine may sleep during the upgrade</source>
        <translation>لا يوجد ناقل نظام (%1): قد يدخل الحاسوب في السكون أثناء الترقية</translation>
    </message>
    <message>
        <source>the system bus passes no file descriptors: the machine may sleep during the upgrade</source>
        <translation>ناقل النظام لا يمرّر واصفات الملفات: قد يدخل الحاسوب في السكون أثناء الترقية</translation>
    </message>
    <message>
        <source>logind does not hold off sleep (%1): the machine may sleep during the upgrade</source>
        <translation>لا يؤجّل logind السكون (%1): قد يدخل الحاسوب في السكون أثناء الترقية</translation>
    </message>
    <message>
        <source>logind gave no lock: the machine may sleep during the upgrade</source>
        <translation>لم يعطِ logind أي قفل: قد يدخل الحاسوب في السكون أثناء الترقية</translation>
    </message>
    <message>
        <source>logind holds off sleep until the upgrade ends</source>
        <translation>يؤجّل logind السكون حتى تنتهي الترقية</translation>
    </message>
    <message>
        <source>the system bus (%1) does not answer: the machine may sleep during the upgrade</source>
        <translation>ناقل النظام (⁨%1⁩) لا يجيب: قد يدخل الحاسوب في السكون أثناء الترقية</translation>
    </message>
    <message>
        <source>the system bus (%1) is not on a local socket: the machine may sleep during the upgrade</source>
        <translation>ناقل النظام (⁨%1⁩) ليس على مقبس محلي: قد يدخل الحاسوب في السكون أثناء الترقية</translation>
    </message>
    <message>
        <source>it closed the connection at once</source>
        <translation>أغلق الاتصال فورًا</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard</source>
        <translation>معالج ترقية Quorvel</translation>
    </message>
    <message>
        <source>Frees the COM numbers kept for ports that are not plugged in</source>
        <extracomment>What a screen reader says of the Forget Unplugged button.</extracomment>
        <translation>يحرّر أرقام COM المحجوزة لمنافذ غير موصولة</translation>
    </message>
    <message>
        <source>looking…</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>Quorvel Upgrade Wizard V1.0</source>
        <translation>معالج ترقية Quorvel، الإصدار 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>حقوق النشر (C) 2026</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;: %2.</source>
        <translation>تعذّر فتح الملف «⁨%1⁩»: %2.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>فشلت الطباعة: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>تعذّر تشغيل الطابعة.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>تعذّرت طباعة الصفحة.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>لا توجد طابعة افتراضية.</translation>
    </message>
    <message>
        <source>no temporary folder for the PDF (%1)</source>
        <translation>لا يوجد مجلد مؤقت لملف PDF (%1)</translation>
    </message>
    <message>
        <source>the PDF could not be made in full in %1</source>
        <translation>تعذّر إنشاء ملف PDF كاملًا في ⁨%1⁩</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>لا يمكن فتح أكثر من ملف واحد.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <extracomment>After an error in what the program was given, on a line of its own.</extracomment>
        <translation>جرّب ⁦--help⁩.</translation>
    </message>
    <message>
        <source>Follow these steps to upgrade your Quorvel’s firmware.  You can only upgrade one Quorvel at a time.</source>
        <extracomment>The instructions page, line by line: the heading, drawn in blue. Quorvel is the device&apos;s name; Quorvel Remote Software is a program&apos;s name.</extracomment>
        <translation>اتبع هذه الخطوات لترقية البرنامج الثابت لجهاز Quorvel لديك.  لا يمكنك ترقية أكثر من جهاز Quorvel واحد في كل مرة.</translation>
    </message>
    <message>
        <source>1.   Go to %1 and choose Quorvel-Firmware Upgrades.</source>
        <extracomment>A step of the page: keep the number, its full stop and the three spaces after it. %1 is the address of the maker&apos;s download page; &quot;Quorvel-Firmware Upgrades&quot; is the name of a page there.</extracomment>
        <translation>1.   اذهب إلى ⁨%1⁩ واختر «Quorvel-Firmware Upgrades».</translation>
    </message>
    <message>
        <source>      Follow the instructions and download the latest Quorvel firmware. Note where you save the file.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front.</extracomment>
        <translation>      اتبع التعليمات ونزّل أحدث برنامج ثابت لجهاز Quorvel، ودوّن المكان الذي تحفظ فيه الملف.</translation>
    </message>
    <message>
        <source>2.   Save your Quorvel programs to your PC.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>2.   احفظ البرامج المخزَّنة في جهاز Quorvel على حاسوبك.</translation>
    </message>
    <message>
        <source>      You can do this using the Upload function in Quorvel Remote Software.</source>
        <extracomment>A step&apos;s second line: keep the six spaces in front. Upload is a function of Quorvel Remote Software, as that program names it.</extracomment>
        <translation>      يمكنك ذلك بوظيفة «Upload» في برنامج Quorvel Remote Software.</translation>
    </message>
    <message>
        <source>3.   Power off and disconnect all audio cables from the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>3.   أطفئ جهاز Quorvel وافصل عنه جميع كبلات الصوت.</translation>
    </message>
    <message>
        <source>4.   Connect an RS232 serial cable from the Quorvel to your computer’s serial port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>4.   صِل كبلًا تسلسليًا من نوع RS232 بين جهاز Quorvel والمنفذ التسلسلي لحاسوبك.</translation>
    </message>
    <message>
        <source>5.   Choose &lt;Setup-ComPort&gt; from the menus above, and select your com port.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;Setup-ComPort&gt; names the menu Setup and its item ComPort: write them as the menus are translated, between &lt; and &gt;.</extracomment>
        <translation>5.   اختر &lt;إعداد-منفذ COM&gt; من القوائم في الأعلى، وحدّد منفذ COM الخاص بك.</translation>
    </message>
    <message>
        <source>6.   Choose &lt;File-Upgrade&gt; from the menus above, and power on the Quorvel when prompted.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. &lt;File-Upgrade&gt; names the menu File and its item Upgrade, as translated.</extracomment>
        <translation>6.   اختر &lt;ملف-ترقية&gt; من القوائم في الأعلى، وشغّل جهاز Quorvel حين يُطلب منك ذلك.</translation>
    </message>
    <message>
        <source>7.   The transfer progress window will open showing the progress of the upgrade.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>7.   ستُفتح نافذة تقدّم النقل وتعرض تقدّم الترقية.</translation>
    </message>
    <message>
        <source>8.   When transfer is over click OK to complete the process.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces. OK is the result box&apos;s button, as Qt names it in the language.</extracomment>
        <translation>8.   حين ينتهي النقل، انقر «حسنًا» لإتمام العملية.</translation>
    </message>
    <message>
        <source>9.   Cycle the power off then on and check for normal operation of the Quorvel.</source>
        <extracomment>A step: keep the number, its full stop and the three spaces.</extracomment>
        <translation>9.   أطفئ جهاز Quorvel ثم شغّله، وتحقّق من أنه يعمل على نحو طبيعي.</translation>
    </message>
    <message>
        <source>      You are ready to go!</source>
        <extracomment>The page&apos;s last line: keep the six spaces in front.</extracomment>
        <translation>      كل شيء جاهز!</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list</comment>
        <extracomment>Between the items of a list of names (&quot;COM1, COM2, COM3&quot;): the separator your language writes, with its space.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>; </source>
        <comment>list</comment>
        <extracomment>Between the items of a list whose items hold commas themselves (&quot;FT232R USB UART, FTDI, ttyUSB0; CH340, ttyUSB1&quot;), and between the two parts of a result line: the separator your language writes, with its space.</extracomment>
        <translation>؛ </translation>
    </message>
    <message numerus="yes">
        <source>%1 on all %n units</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade OK&quot;); %n units were upgraded, one after another.</extracomment>
        <translation>
            <numerusform>%1 على %n جهاز</numerusform>
            <numerusform>%1 على جهاز واحد</numerusform>
            <numerusform>%1 على الجهازين كليهما</numerusform>
            <numerusform>%1 على الأجهزة الـ%n كلها</numerusform>
            <numerusform>%1 على الأجهزة الـ%n كلها</numerusform>
            <numerusform>%1 على الأجهزة الـ%n كلها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 of %n units: %3</source>
        <extracomment>%1: the result (&quot;Quorvel upgrade failed&quot;); %2 of all %n units failed; %3: which, a list.</extracomment>
        <translation>
            <numerusform>%1 على %2 من %n جهاز: %3</numerusform>
            <numerusform>%1 على %2 من جهاز واحد: %3</numerusform>
            <numerusform>%1 على %2 من جهازين: %3</numerusform>
            <numerusform>%1 على %2 من %n أجهزة: %3</numerusform>
            <numerusform>%1 على %2 من %n جهازًا: %3</numerusform>
            <numerusform>%1 على %2 من %n جهاز: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <comment>COM label</comment>
        <extracomment>A COM as the transfer window and the result name it: %1 the COM, %2 the device path it leads to, %3 the port (&quot;FT232R USB UART, FTDI, ttyUSB0&quot;).</extracomment>
        <translation>%1 (⁨%2⁩: %3)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <comment>COM label</comment>
        <extracomment>The same for a COM that a variable or the settings name: %2 the device path, %3 where it comes from (&quot;set by PELAGOR_COM1&quot;).</extracomment>
        <translation>%1 (⁨%2⁩، %3)</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>result</comment>
        <translation>لم يُمسّ</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>units</comment>
        <translation>فاشلة</translation>
    </message>
    <message>
        <source>untouched</source>
        <comment>units</comment>
        <translation>لم تُمسّ</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menus. The instructions page names two of them with their item, &quot;&lt;File-Upgrade&gt;&quot; and &quot;&lt;Setup-ComPort&gt;&quot;: write those as these are.</extracomment>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;ترقية</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>إ&amp;عداد</translation>
    </message>
    <message>
        <source>&amp;ComPort</source>
        <extracomment>The item that chooses the serial port (COM1 to COM4).</extracomment>
        <translation>&amp;منفذ COM</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Upgrade Wizard...</source>
        <extracomment>Quorvel Upgrade Wizard is the program&apos;s name, as its window title is translated.</extracomment>
        <translation>&amp;حول معالج ترقية Quorvel...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The button that goes on with an upgrade file that warned.</extracomment>
        <translation>&amp;تابع</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>يعرض هذه المساعدة ثم ينتهي.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>يعرض الإصدار ثم ينتهي.</translation>
    </message>
    <message>
        <source>Prints the instructions page on the default printer, without a dialog, and ends.</source>
        <translation>يطبع صفحة التعليمات على الطابعة الافتراضية، دون مربع حوار، ثم ينتهي.</translation>
    </message>
    <message>
        <source>Writes the instructions page to a PDF file and ends.</source>
        <extracomment>&quot;file&quot; is what --print-to-pdf takes, in pelagor --help: &quot;--print-to-pdf &lt;file&gt;&quot;.</extracomment>
        <translation>يكتب صفحة التعليمات في ملف PDF ثم ينتهي.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The wizard&apos;s one argument, in pelagor --help: its name, what it is, and how the usage line shows it.</extracomment>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Starts with File, Upgrade, the upgrade file chosen in its folder.</source>
        <extracomment>&quot;image&quot; is what --upgrade takes, in pelagor --help. File, Upgrade names the menu and its item, as translated.</extracomment>
        <translation>يبدأ بـ«ملف» ثم «ترقية»، وملف الترقية محدَّد في مجلده.</translation>
    </message>
    <message>
        <source>image</source>
        <translation>صورة</translation>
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
        <translation>يرقّي البرنامج الثابت لجهاز Quorvel عبر منفذ تسلسلي.
تعرض «إعداد» ثم «منفذ COM» المنافذ COM1 إلى COM4. يحصل كل منفذ تسلسلي موجود
على رقم COM خاص به عند أول ظهور له، وهو أصغر رقم شاغر (المنافذ المدمجة أولًا،
ثم محوّلات USB بحسب المقبس)، ويحتفظ به، موصولًا كان أم لا، إلى أن تنساه
(بالزر «انسَ غير الموصولة» أو بالأمر ⁦pelagor-cli --forget⁩)؛ ويُعرف المحوّل
برقمه التسلسلي، أو بمقبسه إن لم يكن له رقم.
يحدّد PELAGOR_COM1..PELAGOR_COM4، أو الإعداد Ports/COM1..COM4، ملف جهاز
لرقم COM بدلًا من ذلك. ويعرض الأمر ⁦pelagor-cli --list-ports⁩ إلى أين يؤدي كل منها.</translation>
    </message>
    <message>
        <source>A file to open as the document (read only).</source>
        <translation>ملف يُفتح بوصفه المستند (للقراءة فقط).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[ملف]</translation>
    </message>
    <message>
        <source>About Quorvel Upgrader</source>
        <extracomment>The About box&apos;s title; Quorvel Upgrader is the program&apos;s short name.</extracomment>
        <translation>حول مُرقّي Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a dialog and takes its choice.</extracomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Program Data Files (*.img)</source>
        <extracomment>The file dialog&apos;s one filter: its name, then the pattern, which must stay &quot;(*.img)&quot; as it is.</extracomment>
        <translation>ملفات بيانات البرنامج ‎(*.img)</translation>
    </message>
    <message>
        <source>Quorvel Upgrader Update</source>
        <extracomment>The transfer window&apos;s title.</extracomment>
        <translation>ترقية Quorvel</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The box around the transfer window&apos;s progress bar.</extracomment>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <extracomment>The title of the dialog that Setup, ComPort opens.</extracomment>
        <translation>إعداد منفذ COM</translation>
    </message>
    <message>
        <source>COM Ports</source>
        <extracomment>The box around COM1 to COM4 (names, which stay as they are).</extracomment>
        <translation>منافذ COM</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a dialog and leaves everything as it was.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Forget Unplugged</source>
        <extracomment>The button that frees the COM numbers kept for ports that are not plugged in; other texts name it (&quot;then Forget Unplugged&quot;).</extracomment>
        <translation>ا&amp;نسَ غير الموصولة</translation>
    </message>
</context>
</TS>
