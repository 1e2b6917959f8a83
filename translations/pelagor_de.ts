<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Language</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not shown: &quot;RTL&quot; for a language written from right to left (Arabic, Hebrew), &quot;LTR&quot; for any other. It turns the wizard&apos;s windows and page.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
</TS>
