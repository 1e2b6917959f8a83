<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>one upgrade file at a time (got %n)</source>
        <extracomment>%n upgrade files were given.</extracomment>
        <translation>
            <numerusform>one upgrade file at a time (got %n)</numerusform>
            <numerusform>one upgrade file at a time (got %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserText</name>
    <message numerus="yes">
        <source>all %n blocks acknowledged</source>
        <extracomment>Why a transfer ended: it worked.</extracomment>
        <translation>
            <numerusform>all %n block acknowledged</numerusform>
            <numerusform>all %n blocks acknowledged</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no acknowledgement for block %1 of %n within %2 s</source>
        <extracomment>Block %1 of all %n blocks went unanswered for %2 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>no acknowledgement for block %1 of %n within %2 s</numerusform>
            <numerusform>no acknowledgement for block %1 of %n within %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the port has gone (cable pulled or device hung up) after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>the port has gone (cable pulled or device hung up) after %1 of %n block</numerusform>
            <numerusform>the port has gone (cable pulled or device hung up) after %1 of %n blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped by the user after %1 of %n blocks</source>
        <extracomment>%1 of all %n blocks had been acknowledged.</extracomment>
        <translation>
            <numerusform>stopped by the user after %1 of %n block</numerusform>
            <numerusform>stopped by the user after %1 of %n blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake byte is 00</source>
        <extracomment>%1 bytes long instead of %2 (the full size); the handshake characters are the file&apos;s last two, and 00 is a byte in hex.</extracomment>
        <translation>
            <numerusform>the upgrade file is %1 byte, not %2: it has no handshake characters and the handshake byte is 00</numerusform>
            <numerusform>the upgrade file is %1 bytes, not %2: it has no handshake characters and the handshake byte is 00</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the upgrade file is %1 byte(s), not %2</source>
        <extracomment>%1 bytes long instead of %2 (the full size).</extracomment>
        <translation>
            <numerusform>the upgrade file is %1 byte, not %2</numerusform>
            <numerusform>the upgrade file is %1 bytes, not %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</source>
        <extracomment>%1: the file&apos;s name; %2: its size in bytes; %3: the handshake byte, in hex; %n: how many ports it is sent to at once.</extracomment>
        <translation>
            <numerusform>Upgrade file %1: %2 bytes, handshake byte %3; %n port</numerusform>
            <numerusform>Upgrade file %1: %2 bytes, handshake byte %3; %n ports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade OK on all %n devices</source>
        <translation>
            <numerusform>Quorvel upgrade OK on all %n device</numerusform>
            <numerusform>Quorvel upgrade OK on all %n devices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quorvel upgrade failed on %1 of %n devices: %2</source>
        <extracomment>%1 of all %n devices failed; %2: the ports they are on, a list.</extracomment>
        <translation>
            <numerusform>Quorvel upgrade failed on %1 of %n device: %2</numerusform>
            <numerusform>Quorvel upgrade failed on %1 of %n devices: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no start byte from the device after %n prompts of %1 s each</source>
        <extracomment>%n prompts to switch the device on, each of %1 seconds (&quot;s&quot;).</extracomment>
        <translation>
            <numerusform>no start byte from the device after %n prompt of %1 s</numerusform>
            <numerusform>no start byte from the device after %n prompts of %1 s each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</source>
        <extracomment>%1 bytes long, but only %2 of them could be read.</extracomment>
        <translation>
            <numerusform>the file changed while it was read (it was %1 byte long, but %2 could be read); try again once it has been written in full</numerusform>
            <numerusform>the file changed while it was read (it was %1 bytes long, but %2 could be read); try again once it has been written in full</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives more than the %1 bytes an image can hold</source>
        <extracomment>About an upgrade file read from a pipe: it gave more bytes than %1.</extracomment>
        <translation>
            <numerusform>it gives more than the %1 byte an image can hold</numerusform>
            <numerusform>it gives more than the %1 bytes an image can hold</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Upgrade file %1: %2 bytes, handshake byte %3</source>
        <extracomment>%1: the file&apos;s name; %2: its size; %3: the handshake byte, in hex.</extracomment>
        <translation>
            <numerusform>Upgrade file %1: %2 byte, handshake byte %3</numerusform>
            <numerusform>Upgrade file %1: %2 bytes, handshake byte %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Elapsed %1 s, %2 ticks</source>
        <extracomment>%1 seconds (&quot;s&quot;), %2 ticks of the 10 ms timer.</extracomment>
        <translation>
            <numerusform>Elapsed %1 s, %2 tick</numerusform>
            <numerusform>Elapsed %1 s, %2 ticks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n port(s), each</source>
        <extracomment>How many ports wait for units, each on its own: &quot;1 port&quot;, &quot;4 ports, each&quot;.</extracomment>
        <translation>
            <numerusform>%n port</numerusform>
            <numerusform>%n ports, each</numerusform>
        </translation>
    </message>
</context>
</TS>
