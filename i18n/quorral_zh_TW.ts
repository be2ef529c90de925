<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>Application</name>
        <message>
            <source>Morvane Sports Software</source>
            <translation>莫爾文體育軟體</translation>
        </message>
        <message>
            <source>https://www.morvane.example/</source>
            <translation>https://www.morvane.example/</translation>
        </message>
        <message>
            <source>Copyright © 2016-2026 Morvane Sports Software. All rights reserved. &lt;a href="https://www.morvane.example/"&gt;www.morvane.example&lt;/a&gt;</source>
            <translation>版權所有 © 2016-2026 莫爾文體育軟體。保留所有權利。&lt;a href="https://www.morvane.example/"&gt;www.morvane.example&lt;/a&gt;</translation>
        </message>
    </context>
</TS>
