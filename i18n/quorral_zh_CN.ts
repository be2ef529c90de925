<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>Application</name>
        <message>
            <source>Morvane Sports Software</source>
            <translation>莫尔文体育软件</translation>
        </message>
        <message>
            <source>https://www.morvane.example/</source>
            <translation>https://www.morvane.example/</translation>
        </message>
        <message>
            <source>Copyright © 2016-2026 Morvane Sports Software. All rights reserved. &lt;a href="https://www.morvane.example/"&gt;www.morvane.example&lt;/a&gt;</source>
            <translation>版权所有 © 2016-2026 莫尔文体育软件。保留所有权利。&lt;a href="https://www.morvane.example/"&gt;www.morvane.example&lt;/a&gt;</translation>
        </message>
    </context>
    <context>
        <name>CourtWidget</name>
        <message>
            <source>Miss</source>
            <translation>不中</translation>
        </message>
        <message>
            <source>Blocked</source>
            <translation>被盖帽</translation>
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
            <translation>示例赛季</translation>
        </message>
        <message>
            <source>Team A</source>
            <translation>A队</translation>
        </message>
        <message>
            <source>Team B</source>
            <translation>B队</translation>
        </message>
        <message>
            <source>Player %1</source>
            <translation>球员%1</translation>
        </message>
    </context>
    <context>
        <name>EventInfo</name>
        <message>
            <source>Start Period</source>
            <translation>节开始</translation>
        </message>
        <message>
            <source>End Period</source>
            <translation>节结束</translation>
        </message>
        <message>
            <source>Substitution</source>
            <translation>换人</translation>
        </message>
        <message>
            <source>Timeout</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>Shot</source>
            <translation>投篮</translation>
        </message>
        <message>
            <source>Block</source>
            <translation>盖帽</translation>
        </message>
        <message>
            <source>Turnover</source>
            <translation>失误</translation>
        </message>
        <message>
            <source>Steal</source>
            <translation>抢断</translation>
        </message>
        <message>
            <source>Assist</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>Defensive Foul</source>
            <translation>防守犯规</translation>
        </message>
        <message>
            <source>Offensive Foul</source>
            <translation>进攻犯规</translation>
        </message>
        <message>
            <source>Technical Foul</source>
            <translation>技术犯规</translation>
        </message>
        <message>
            <source>Fouls Drawn</source>
            <translation>被犯规</translation>
        </message>
        <message>
            <source>Defensive Rebound</source>
            <translation>防守篮板</translation>
        </message>
        <message>
            <source>Offensive Rebound</source>
            <translation>进攻篮板</translation>
        </message>
        <message>
            <source>Fast Break</source>
            <translation>快攻</translation>
        </message>
        <message>
            <source>Free Throw</source>
            <translation>罚球</translation>
        </message>
        <message>
            <source>Manual Score</source>
            <translation>手动计分</translation>
        </message>
        <message>
            <source>In (Starter)</source>
            <translation>上场（首发）</translation>
        </message>
        <message>
            <source>In</source>
            <translation>上场</translation>
        </message>
        <message>
            <source>Out</source>
            <translation>下场</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>长暂停</translation>
        </message>
        <message>
            <source>Partial</source>
            <translation>短暂停</translation>
        </message>
        <message>
            <source>One Point Miss</source>
            <translation>一分球不中</translation>
        </message>
        <message>
            <source>One Point Blocked</source>
            <translation>一分球被盖帽</translation>
        </message>
        <message>
            <source>One Point Made</source>
            <translation>一分球命中</translation>
        </message>
        <message>
            <source>Two Point Miss</source>
            <translation>两分球不中</translation>
        </message>
        <message>
            <source>Two Point Blocked</source>
            <translation>两分球被盖帽</translation>
        </message>
        <message>
            <source>Two Point Made</source>
            <translation>两分球命中</translation>
        </message>
        <message>
            <source>Three Point Miss</source>
            <translation>三分球不中</translation>
        </message>
        <message>
            <source>Three Point Blocked</source>
            <translation>三分球被盖帽</translation>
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
            <translation>失败</translation>
        </message>
        <message>
            <source>Free Throw Miss</source>
            <translation>罚球不中</translation>
        </message>
        <message>
            <source>Free Throw Violation</source>
            <translation>罚球违例</translation>
        </message>
        <message>
            <source>Free Throw Made</source>
            <translation>罚球命中</translation>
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
