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
    <context>
        <name>CourtWidget</name>
        <message>
            <source>Miss</source>
            <translation>未進</translation>
        </message>
        <message>
            <source>Blocked</source>
            <translation>遭阻攻</translation>
        </message>
    </context>
    <context>
        <name>Db</name>
        <message>
            <source>RULENAME</source>
            <translation>CBA</translation>
        </message>
        <message>
            <source>Sample Season</source>
            <translation>示例賽季</translation>
        </message>
        <message>
            <source>Team A</source>
            <translation>A隊</translation>
        </message>
        <message>
            <source>Team B</source>
            <translation>B隊</translation>
        </message>
        <message>
            <source>Player %1</source>
            <translation>球員%1</translation>
        </message>
    </context>
    <context>
        <name>EventInfo</name>
        <message>
            <source>Start Period</source>
            <translation>節開始</translation>
        </message>
        <message>
            <source>End Period</source>
            <translation>節結束</translation>
        </message>
        <message>
            <source>Substitution</source>
            <translation>換人</translation>
        </message>
        <message>
            <source>Timeout</source>
            <translation>暫停</translation>
        </message>
        <message>
            <source>Shot</source>
            <translation>投籃</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>阻攻</translation>
        </message>
        <message>
            <source>Turnover</source>
            <translation>失誤</translation>
        </message>
        <message>
            <source>Steal</source>
            <translation>抄截</translation>
        </message>
        <message>
            <source>Assist</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>Defensive Foul</source>
            <translation>防守犯規</translation>
        </message>
        <message>
            <source>Offensive Foul</source>
            <translation>進攻犯規</translation>
        </message>
        <message>
            <source>Technical Foul</source>
            <translation>技術犯規</translation>
        </message>
        <message>
            <source>Fouls Drawn</source>
            <translation>被犯規</translation>
        </message>
        <message>
            <source>Defensive Rebound</source>
            <translation>防守籃板</translation>
        </message>
        <message>
            <source>Offensive Rebound</source>
            <translation>進攻籃板</translation>
        </message>
        <message>
            <source>Fast Break</source>
            <translation>快攻</translation>
        </message>
        <message>
            <source>Free Throw</source>
            <translation>罰球</translation>
        </message>
        <message>
            <source>Manual Score</source>
            <translation>手動計分</translation>
        </message>
        <message>
            <source>In (Starter)</source>
            <translation>上場（先發）</translation>
        </message>
        <message>
            <source>In</source>
            <translation>上場</translation>
        </message>
        <message>
            <source>Out</source>
            <translation>下場</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>長暫停</translation>
        </message>
        <message>
            <source>Partial</source>
            <translation>短暫停</translation>
        </message>
        <message>
            <source>One Point Miss</source>
            <translation>一分球未進</translation>
        </message>
        <message>
            <source>One Point Blocked</source>
            <translation>一分球遭阻攻</translation>
        </message>
        <message>
            <source>One Point Made</source>
            <translation>一分球命中</translation>
        </message>
        <message>
            <source>Two Point Miss</source>
            <translation>兩分球未進</translation>
        </message>
        <message>
            <source>Two Point Blocked</source>
            <translation>兩分球遭阻攻</translation>
        </message>
        <message>
            <source>Two Point Made</source>
            <translation>兩分球命中</translation>
        </message>
        <message>
            <source>Three Point Miss</source>
            <translation>三分球未進</translation>
        </message>
        <message>
            <source>Three Point Blocked</source>
            <translation>三分球遭阻攻</translation>
        </message>
        <message>
            <source>Three Point Made</source>
            <translation>三分球命中</translation>
        </message>
        <message>
            <source>Cancel Point</source>
            <translation>取消得分</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失敗</translation>
        </message>
        <message>
            <source>Free Throw Miss</source>
            <translation>罰球未進</translation>
        </message>
        <message>
            <source>Free Throw Violation</source>
            <translation>罰球違例</translation>
        </message>
        <message>
            <source>Free Throw Made</source>
            <translation>罰球命中</translation>
        </message>
        <message>
            <source>+1</source>
            <translation>+1</translation>
        </message>
        <message>
            <source>+2</source>
            <translation>+2</translation>
        </message>
        <message>
            <source>+3</source>
            <translation>+3</translation>
        </message>
        <message>
            <source>-1</source>
            <translation>-1</translation>
        </message>
    </context>
</TS>
