<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>ActionButtonWidget</name>
        <message>
            <source>Action...</source>
            <translation>动作...</translation>
        </message>
        <message>
            <source>BLOCK [F1]</source>
            <translation>盖帽 [F1]</translation>
        </message>
        <message>
            <source>TURNOVER [F2]</source>
            <translation>失误 [F2]</translation>
        </message>
        <message>
            <source>STEAL [F3]</source>
            <translation>抢断 [F3]</translation>
        </message>
        <message>
            <source>ASSIST [F4]</source>
            <translation>助攻 [F4]</translation>
        </message>
        <message>
            <source>DEF FOUL</source>
            <translation>防守犯规</translation>
        </message>
        <message>
            <source>OFF FOUL</source>
            <translation>进攻犯规</translation>
        </message>
        <message>
            <source>TEC FOUL</source>
            <translation>技术犯规</translation>
        </message>
        <message>
            <source>FOULS DRAWN</source>
            <translation>被犯规</translation>
        </message>
        <message>
            <source>DEF REBOUND</source>
            <translation>防守篮板</translation>
        </message>
        <message>
            <source>OFF REBOUND</source>
            <translation>进攻篮板</translation>
        </message>
        <message>
            <source>FB SUCCESS</source>
            <translation>快攻成功</translation>
        </message>
        <message>
            <source>FB FAILED</source>
            <translation>快攻失败</translation>
        </message>
        <message>
            <source>FREE THROW</source>
            <translation>罚球</translation>
        </message>
    </context>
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
    <context>
        <name>FreeThrowWidget</name>
        <message>
            <source>Free Throw...</source>
            <translation>罚球...</translation>
        </message>
        <message>
            <source>Free Throw:</source>
            <translation>罚球：</translation>
        </message>
        <message>
            <source>Player Name</source>
            <translation>球员姓名</translation>
        </message>
        <message>
            <source>1st </source>
            <translation>第1罚 </translation>
        </message>
        <message>
            <source>2nd </source>
            <translation>第2罚 </translation>
        </message>
        <message>
            <source>3rd </source>
            <translation>第3罚 </translation>
        </message>
        <message>
            <source>Made</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>Missed</source>
            <translation>不中</translation>
        </message>
        <message>
            <source>Violation</source>
            <translation>违例</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Error when load player info.</source>
            <translation>加载球员信息时出错。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>加载球队信息时出错。</translation>
        </message>
    </context>
    <context>
        <name>PeriodScoreWidget</name>
        <message>
            <source>OT%1</source>
            <translation>加时%1</translation>
        </message>
    </context>
    <context>
        <name>ScoreboardWidget</name>
        <message>
            <source>TIME</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>PERIOD</source>
            <translation>节次</translation>
        </message>
        <message>
            <source>FOUL</source>
            <translation>犯规</translation>
        </message>
        <message>
            <source>TIMEOUT</source>
            <translation>暂停</translation>
        </message>
    </context>
    <context>
        <name>SystemStatusWidget</name>
        <message>
            <source>Score Link:</source>
            <translation>记分系统连接：</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>已断开</translation>
        </message>
    </context>
    <context>
        <name>TeamScoreEditWidget</name>
        <message>
            <source>Score...</source>
            <translation>比分...</translation>
        </message>
    </context>
    <context>
        <name>TimerWidget</name>
        <message>
            <source>Start</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Are you sure to stop the timer?</source>
            <translation>确定要停止计时吗？</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>继续</translation>
        </message>
    </context>
</TS>
