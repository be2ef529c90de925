<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Application</name>
    <message>
        <source>Morvane Sports Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://www.morvane.example/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2016-2026 Morvane Sports Software. All rights reserved. &lt;a href=&quot;https://www.morvane.example/&quot;&gt;www.morvane.example&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
