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
        <name>BasePrintHelper</name>
        <message>
            <source>Powered by Morvane (%1)</source>
            <translation>由 Morvane 提供技术支持（%1）</translation>
        </message>
    </context>
    <context>
        <name>ClockSourceFilter</name>
        <message>
            <source>The clock source "%1" cannot be found: clock datagrams from it are ignored.</source>
            <translation>找不到计时信号源“%1”：将忽略来自它的计时数据。</translation>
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
        <message>
            <source>The database %1 cannot be opened: %2</source>
            <translation>无法打开数据库 %1：%2</translation>
        </message>
        <message>
            <source>The database %1 is locked by another program.</source>
            <translation>数据库 %1 已被其他程序锁定。</translation>
        </message>
        <message>
            <source>The database %1 cannot be read: %2</source>
            <translation>无法读取数据库 %1：%2</translation>
        </message>
        <message>
            <source>A new database %1 cannot be written: %2</source>
            <translation>无法写入新数据库 %1：%2</translation>
        </message>
        <message>
            <source>The database %1 cannot be written: %2</source>
            <translation>无法写入数据库 %1：%2</translation>
        </message>
        <message>
            <source>The database %1 is of another version and cannot be moved aside to %2.</source>
            <translation>数据库 %1 属于其他版本，无法移至 %2。</translation>
        </message>
        <message>
            <source>The database was of another version. It was moved aside to %1 and a new database was built.</source>
            <translation>原数据库属于其他版本，已移至 %1，并已新建数据库。</translation>
        </message>
        <message>
            <source>The database undid the open writes after an error.</source>
            <translation>出错后，数据库已撤销尚未提交的写入。</translation>
        </message>
        <message>
            <source>The database file could not be read as a database: it is empty, cut short or of another kind. It was moved aside to %1 and a new database was built.</source>
            <translation>原数据库文件无法作为数据库读取：文件为空、不完整或不是数据库。已移至 %1，并已新建数据库。</translation>
        </message>
        <message>
            <source>The database %1 cannot be read as it is and cannot be moved aside to %2.</source>
            <translation>数据库 %1 无法按原样读取，也无法移至 %2。</translation>
        </message>
        <message>
            <source>The database is damaged. It was moved aside to %1, where it is kept for repair, and a new database was built.</source>
            <translation>原数据库已损坏，已移至 %1 保留以便修复，并已新建数据库。</translation>
        </message>
    </context>
    <context>
        <name>DetailedPrintHelper</name>
        <message>
            <source>Error when load season info.</source>
            <translation>加载赛季信息时出错。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>加载球队信息时出错。</translation>
        </message>
        <message>
            <source>Error when load rule info.</source>
            <translation>加载规则信息时出错。</translation>
        </message>
        <message>
            <source>Team: %1</source>
            <translation>球队：%1</translation>
        </message>
        <message>
            <source>Coach: %1</source>
            <translation>教练：%1</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>No</source>
            <translation>号码</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>PTS</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>1 Points</source>
            <translation>1分球</translation>
        </message>
        <message>
            <source>2 Points</source>
            <translation>2分球</translation>
        </message>
        <message>
            <source>3 Points</source>
            <translation>3分球</translation>
        </message>
        <message>
            <source>Free Throw</source>
            <translation>罚球</translation>
        </message>
        <message>
            <source>Rebounds</source>
            <translation>篮板</translation>
        </message>
        <message>
            <source>Fast Break</source>
            <translation>快攻</translation>
        </message>
        <message>
            <source>BS</source>
            <translation>盖帽</translation>
        </message>
        <message>
            <source>AS</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>ST</source>
            <translation>抢断</translation>
        </message>
        <message>
            <source>TO</source>
            <translation>失误</translation>
        </message>
        <message>
            <source>FR</source>
            <translation>被犯</translation>
        </message>
        <message>
            <source>F</source>
            <translation>犯规</translation>
        </message>
        <message>
            <source>+/-</source>
            <translation>+/-</translation>
        </message>
        <message>
            <source>FG</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FGA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>FT</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FTA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>OR</source>
            <translation>前场</translation>
        </message>
        <message>
            <source>DR</source>
            <translation>后场</translation>
        </message>
        <message>
            <source>TR</source>
            <translation>总数</translation>
        </message>
        <message>
            <source>FB</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>FBA</source>
            <translation>次数</translation>
        </message>
        <message>
            <source>Team</source>
            <translation>全队</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合计</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>第%1节</translation>
        </message>
        <message>
            <source>OT%1</source>
            <translation>加时%1</translation>
        </message>
        <message>
            <source>Error when print title.</source>
            <translation>打印标题时出错。</translation>
        </message>
        <message>
            <source>Error when print team info.</source>
            <translation>打印球队信息时出错。</translation>
        </message>
        <message>
            <source>Error when print sum info.</source>
            <translation>打印比分汇总时出错。</translation>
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
        <name>EventItemDelegate</name>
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
            <source>One Point Made</source>
            <translation>一分球命中</translation>
        </message>
        <message>
            <source>One Point Blocked</source>
            <translation>一分球被盖帽</translation>
        </message>
        <message>
            <source>Two Point Miss</source>
            <translation>两分球不中</translation>
        </message>
        <message>
            <source>Two Point Made</source>
            <translation>两分球命中</translation>
        </message>
        <message>
            <source>Two Point Blocked</source>
            <translation>两分球被盖帽</translation>
        </message>
        <message>
            <source>Three Point Miss</source>
            <translation>三分球不中</translation>
        </message>
        <message>
            <source>Three Point Made</source>
            <translation>三分球命中</translation>
        </message>
        <message>
            <source>Three Point Blocked</source>
            <translation>三分球被盖帽</translation>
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
            <source>Free Throw Made</source>
            <translation>罚球命中</translation>
        </message>
        <message>
            <source>Free Throw Violation</source>
            <translation>罚球违例</translation>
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
        <name>EventWidget</name>
        <message>
            <source>Period</source>
            <translation>节</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Team</source>
            <translation>球队</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>球员</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>动作</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>结果</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>载入球队信息时出错。</translation>
        </message>
        <message>
            <source>Error when load player info.</source>
            <translation>载入球员信息时出错。</translation>
        </message>
        <message>
            <source>Wrong event index.</source>
            <translation>事件索引错误。</translation>
        </message>
        <message>
            <source>Item not exists.</source>
            <translation>该条目不存在。</translation>
        </message>
    </context>
    <context>
        <name>ExcelFileExporter</name>
        <message>
            <source>Score: </source>
            <translation>比分：</translation>
        </message>
        <message>
            <source>%1 : %2</source>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>No</source>
            <translation>号码</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>PTS</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>2 Points</source>
            <translation>两分球</translation>
        </message>
        <message>
            <source>FG</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FGA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>%</source>
            <translation>命中率</translation>
        </message>
        <message>
            <source>3 Points</source>
            <translation>三分球</translation>
        </message>
        <message>
            <source>Free Throw</source>
            <translation>罚球</translation>
        </message>
        <message>
            <source>Rebounds</source>
            <translation>篮板</translation>
        </message>
        <message>
            <source>OR</source>
            <translation>前场</translation>
        </message>
        <message>
            <source>DR</source>
            <translation>后场</translation>
        </message>
        <message>
            <source>TR</source>
            <translation>总数</translation>
        </message>
        <message>
            <source>Fast Break</source>
            <translation>快攻</translation>
        </message>
        <message>
            <source>FB</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>FBA</source>
            <translation>次数</translation>
        </message>
        <message>
            <source>BS</source>
            <translation>盖帽</translation>
        </message>
        <message>
            <source>AS</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>ST</source>
            <translation>抢断</translation>
        </message>
        <message>
            <source>TO</source>
            <translation>失误</translation>
        </message>
        <message>
            <source>FR</source>
            <translation>被犯规</translation>
        </message>
        <message>
            <source>F</source>
            <translation>犯规</translation>
        </message>
        <message>
            <source>+/-</source>
            <translation>正负值</translation>
        </message>
        <message>
            <source>Team: </source>
            <translation>球队：</translation>
        </message>
        <message>
            <source>Coach: </source>
            <translation>教练：</translation>
        </message>
        <message>
            <source>OT%1</source>
            <translation>加时%1</translation>
        </message>
        <message>
            <source>FT</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FTA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>Team</source>
            <translation>全队</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合计</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>第%1节</translation>
        </message>
        <message>
            <source>name</source>
            <translation>姓名</translation>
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
        <name>HotspotsPrintHelper</name>
        <message>
            <source>Error when load season info.</source>
            <translation>加载赛季信息时出错。</translation>
        </message>
        <message>
            <source>Error when print team hotspots.</source>
            <translation>打印球队投篮分布图时出错。</translation>
        </message>
        <message>
            <source>Error when print player hotspots.</source>
            <translation>打印球员投篮分布图时出错。</translation>
        </message>
        <message>
            <source>Error when print title.</source>
            <translation>打印标题时出错。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>加载球队信息时出错。</translation>
        </message>
        <message>
            <source>2 Points: %1/%2 %3%</source>
            <translation>2分球：%1/%2 %3%</translation>
        </message>
        <message>
            <source>3 Points:  %1/%2 %3%</source>
            <translation>3分球：%1/%2 %3%</translation>
        </message>
        <message>
            <source>Free Throw: %1/%2 %3%</source>
            <translation>罚球：%1/%2 %3%</translation>
        </message>
        <message>
            <source>Error when load player info.</source>
            <translation>加载球员信息时出错。</translation>
        </message>
        <message>
            <source>Player: (%1) %2</source>
            <translation>球员：（%1）%2</translation>
        </message>
    </context>
    <context>
        <name>InstanceLock</name>
        <message>
            <source>QUORRAL is already running for this user. Use the open window, or close it first.</source>
            <translation>QUORRAL 已在运行。请使用已打开的窗口，或先将其关闭。</translation>
        </message>
        <message>
            <source>The user folder %1 cannot be written.</source>
            <translation>无法写入用户文件夹 %1。</translation>
        </message>
    </context>
    <context>
        <name>LiveDataSettingsDialog</name>
        <message>
            <source>Settings...</source>
            <translation>设置...</translation>
        </message>
        <message>
            <source>Glyphor(LUMET)</source>
            <translation>Glyphor(LUMET)</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 地址：</translation>
        </message>
        <message>
            <source>Data Broadcast</source>
            <translation>数据广播</translation>
        </message>
        <message>
            <source>View Protocol</source>
            <translation>查看协议</translation>
        </message>
        <message>
            <source>Online Statistics:</source>
            <translation>在线统计：</translation>
        </message>
        <message>
            <source>URL:</source>
            <translation>网址：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Quorral - %1</source>
            <translation>Quorral - %1</translation>
        </message>
        <message>
            <source>Error when update match info.</source>
            <translation>更新比赛信息时出错。</translation>
        </message>
        <message>
            <source>Error when update player stats info.</source>
            <translation>更新球员统计信息时出错。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>读取球队信息时出错。</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系统</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重置</translation>
        </message>
        <message>
            <source>Report...</source>
            <translation>报表...</translation>
        </message>
        <message>
            <source>Save to Text File...</source>
            <translation>保存为文本文件...</translation>
        </message>
        <message>
            <source>Save to Excel File...</source>
            <translation>保存为Excel文件...</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Match Control</source>
            <translation>比赛控制</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>开始计时</translation>
        </message>
        <message>
            <source>Pause Timer</source>
            <translation>暂停计时</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>停止计时</translation>
        </message>
        <message>
            <source>Start Next Period</source>
            <translation>开始下一节</translation>
        </message>
        <message>
            <source>Swap Teams</source>
            <translation>交换场地</translation>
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
            <source>%1 Full Timeout</source>
            <translation>%1 长暂停</translation>
        </message>
        <message>
            <source>%1 Partial Timeout</source>
            <translation>%1 短暂停</translation>
        </message>
        <message>
            <source>Remove Last Event</source>
            <translation>删除最后事件</translation>
        </message>
        <message>
            <source>Score Link</source>
            <translation>记分系统连接</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>设置...</translation>
        </message>
        <message>
            <source>Live Data</source>
            <translation>实时数据</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Manual...</source>
            <translation>使用手册...</translation>
        </message>
        <message>
            <source>Quick Guide</source>
            <translation>快速指南</translation>
        </message>
        <message>
            <source>Are you sure to close the match?</source>
            <translation>确定要关闭比赛吗？</translation>
        </message>
        <message>
            <source>Are you sure to stop the timer?</source>
            <translation>确定要停止计时吗？</translation>
        </message>
        <message>
            <source>Shot By</source>
            <translation>投篮球员</translation>
        </message>
        <message>
            <source>Block By</source>
            <translation>盖帽球员</translation>
        </message>
        <message>
            <source>Turnover By</source>
            <translation>失误球员</translation>
        </message>
        <message>
            <source>Steal By</source>
            <translation>抢断球员</translation>
        </message>
        <message>
            <source>Assist By</source>
            <translation>助攻球员</translation>
        </message>
        <message>
            <source>Defensive Foul By</source>
            <translation>防守犯规球员</translation>
        </message>
        <message>
            <source>Offensive Foul By</source>
            <translation>进攻犯规球员</translation>
        </message>
        <message>
            <source>Technical Foul By</source>
            <translation>技术犯规球员</translation>
        </message>
        <message>
            <source>Fouls Drawn By</source>
            <translation>被犯规球员</translation>
        </message>
        <message>
            <source>Defensive Rebound By</source>
            <translation>防守篮板球员</translation>
        </message>
        <message>
            <source>Offensive Rebound By</source>
            <translation>进攻篮板球员</translation>
        </message>
        <message>
            <source>Fast Break By</source>
            <translation>快攻球员</translation>
        </message>
        <message>
            <source>Free Throw By</source>
            <translation>罚球球员</translation>
        </message>
        <message>
            <source>Select Shot Position</source>
            <translation>请选择投篮位置</translation>
        </message>
        <message>
            <source>Wrong sender of shot place selected signal.</source>
            <translation>投篮位置信号的发送者错误。</translation>
        </message>
        <message>
            <source>Wrong sender of shot method selected signal.</source>
            <translation>投篮方式信号的发送者错误。</translation>
        </message>
        <message>
            <source>Wrong sender of player selected signal.</source>
            <translation>选择球员信号的发送者错误。</translation>
        </message>
        <message>
            <source>Select an action first</source>
            <translation>请先选择动作</translation>
        </message>
        <message>
            <source>Wrong sender of modify score signal.</source>
            <translation>修改比分信号的发送者错误。</translation>
        </message>
        <message>
            <source>Are you sure to delete the event '%1'?</source>
            <translation>确定要删除事件“%1”吗？</translation>
        </message>
        <message>
            <source>Are you sure to reset the match?</source>
            <translation>确定要重置比赛吗？</translation>
        </message>
        <message>
            <source>Error when remove event info.</source>
            <translation>删除事件信息时出错。</translation>
        </message>
        <message>
            <source>Can not found player stats info.</source>
            <translation>找不到球员统计信息。</translation>
        </message>
        <message>
            <source>quorral_manual_eng.pdf</source>
            <translation>quorral_manual_chs.pdf</translation>
        </message>
        <message>
            <source>Text File (*.txt)</source>
            <translation>文本文件 (*.txt)</translation>
        </message>
        <message>
            <source>Excel File (*.xlsx)</source>
            <translation>Excel 文件 (*.xlsx)</translation>
        </message>
        <message>
            <source>Save failed.</source>
            <translation>保存失败。</translation>
        </message>
        <message>
            <source>Left click: Miss, Right click: Shot</source>
            <translation>左键：不中，右键：命中</translation>
        </message>
        <message>
            <source>The last action was not stored in the database and has been undone. Try again once the cause is gone.

%1</source>
            <translation>刚才的操作未能保存到数据库，已被撤销。请在原因排除后重试。

%1</translation>
        </message>
        <message>
            <source>"%1" not recorded: %2 has no point in period %3.</source>
            <translation>“%1”未记录：%2 在第 %3 节没有得分可扣。</translation>
        </message>
    </context>
    <context>
        <name>MatchController</name>
        <message>
            <source>Error when open match info.</source>
            <translation>打开比赛信息时出错。</translation>
        </message>
    </context>
    <context>
        <name>OpenMatchDialog</name>
        <message>
            <source>Language:</source>
            <translation>语言：</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>简体中文</translation>
        </message>
        <message>
            <source>Season:</source>
            <translation>赛季：</translation>
        </message>
        <message>
            <source>New ...</source>
            <translation>新建...</translation>
        </message>
        <message>
            <source>Edit ...</source>
            <translation>编辑...</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新比赛</translation>
        </message>
        <message>
            <source>Team:</source>
            <translation>球队：</translation>
        </message>
        <message>
            <source>Exists</source>
            <translation>已有比赛</translation>
        </message>
        <message>
            <source>Team1</source>
            <translation>球队1</translation>
        </message>
        <message>
            <source>Team2</source>
            <translation>球队2</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Report...</source>
            <translation>报表...</translation>
        </message>
        <message>
            <source>Score Link</source>
            <translation>记分系统连接</translation>
        </message>
        <message>
            <source>Score Link:</source>
            <translation>记分连接：</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Connection:</source>
            <translation>连接状态：</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>设置...</translation>
        </message>
        <message>
            <source>Quorral - %1</source>
            <translation>Quorral - %1</translation>
        </message>
        <message>
            <source>Error when get season info list.</source>
            <translation>读取赛季列表时出错。</translation>
        </message>
        <message>
            <source>Error when get team info list.</source>
            <translation>读取球队列表时出错。</translation>
        </message>
        <message>
            <source>Error when get match info list.</source>
            <translation>读取比赛列表时出错。</translation>
        </message>
        <message>
            <source>Team: </source>
            <translation>球队：</translation>
        </message>
        <message>
            <source>Leader: </source>
            <translation>领队：</translation>
        </message>
        <message>
            <source>Coach: </source>
            <translation>教练：</translation>
        </message>
        <message>
            <source>Players: </source>
            <translation>球员：</translation>
        </message>
        <message>
            <source>Error when get player info list.</source>
            <translation>读取球员列表时出错。</translation>
        </message>
        <message>
            <source> %1: %2 *
</source>
            <translation> %1: %2 *
</translation>
        </message>
        <message>
            <source> %1: %2
</source>
            <translation> %1: %2
</translation>
        </message>
        <message>
            <source>Please select the team.</source>
            <translation>请选择球队。</translation>
        </message>
        <message>
            <source>Please select two different teams to start the match.</source>
            <translation>请选择两支不同的球队开始比赛。</translation>
        </message>
        <message>
            <source>Error when insert match info.</source>
            <translation>保存比赛信息时出错。</translation>
        </message>
        <message>
            <source>Please select one game to open.</source>
            <translation>请选择要打开的比赛。</translation>
        </message>
        <message>
            <source>Error when delete match info.</source>
            <translation>删除比赛信息时出错。</translation>
        </message>
        <message>
            <source>Error when delete event info.</source>
            <translation>删除比赛事件时出错。</translation>
        </message>
        <message>
            <source>Error when delete playerstats info.</source>
            <translation>删除球员技术统计时出错。</translation>
        </message>
        <message>
            <source>All teams and matches of this season will be deleted. Are you sure to delete it?</source>
            <translation>该赛季的所有球队和比赛都将被删除。确定要删除吗？</translation>
        </message>
        <message>
            <source>Error when delete season info.</source>
            <translation>删除赛季信息时出错。</translation>
        </message>
        <message>
            <source>Please select one game.</source>
            <translation>请选择一场比赛。</translation>
        </message>
        <message>
            <source>Are you sure to delete the match?</source>
            <translation>确定要删除这场比赛吗？</translation>
        </message>
        <message>
            <source>Save to Text File...</source>
            <translation>保存为文本文件...</translation>
        </message>
        <message>
            <source>Save to Excel File...</source>
            <translation>保存为 Excel 文件...</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>未连接</translation>
        </message>
        <message>
            <source>Error when load match info.</source>
            <translation>加载比赛信息时出错。</translation>
        </message>
        <message>
            <source>Error when load player stats info list.</source>
            <translation>加载球员统计列表时出错。</translation>
        </message>
        <message>
            <source>Error when load event info list.</source>
            <translation>加载事件列表时出错。</translation>
        </message>
        <message>
            <source>Text File (*.txt)</source>
            <translation>文本文件 (*.txt)</translation>
        </message>
        <message>
            <source>Excel File (*.xlsx)</source>
            <translation>Excel 文件 (*.xlsx)</translation>
        </message>
        <message>
            <source>Save failed.</source>
            <translation>保存失败。</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Chinese Traditional</source>
            <translation>繁體中文</translation>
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
        <name>PlayerStatsEditDialog</name>
        <message>
            <source>Player Stats...</source>
            <translation>球员统计...</translation>
        </message>
        <message>
            <source>Player Number:</source>
            <translation>球员号码：</translation>
        </message>
        <message>
            <source>Player Name:</source>
            <translation>球员姓名：</translation>
        </message>
        <message>
            <source>Two Point Attempt:</source>
            <translation>两分球出手：</translation>
        </message>
        <message>
            <source>Two Point Made:</source>
            <translation>两分球命中：</translation>
        </message>
        <message>
            <source>Three Point Attempt:</source>
            <translation>三分球出手：</translation>
        </message>
        <message>
            <source>Three Point Made:</source>
            <translation>三分球命中：</translation>
        </message>
        <message>
            <source>Free Throw Attempt:</source>
            <translation>罚球出手：</translation>
        </message>
        <message>
            <source>Free Throw Made:</source>
            <translation>罚球命中：</translation>
        </message>
        <message>
            <source>Defensive Rebound:</source>
            <translation>防守篮板：</translation>
        </message>
        <message>
            <source>Offensive Rebound:</source>
            <translation>进攻篮板：</translation>
        </message>
        <message>
            <source>Defensive Foul:</source>
            <translation>防守犯规：</translation>
        </message>
        <message>
            <source>Offensive Foul:</source>
            <translation>进攻犯规：</translation>
        </message>
        <message>
            <source>Assist:</source>
            <translation>助攻：</translation>
        </message>
        <message>
            <source>Turnover:</source>
            <translation>失误：</translation>
        </message>
        <message>
            <source>Block:</source>
            <translation>盖帽：</translation>
        </message>
        <message>
            <source>Steal:</source>
            <translation>抢断：</translation>
        </message>
        <message>
            <source>On Court Time:</source>
            <translation>上场时间：</translation>
        </message>
    </context>
    <context>
        <name>PlayerStatsWidget</name>
        <message>
            <source>#</source>
            <translation>号码</translation>
        </message>
        <message>
            <source>Player Name</source>
            <translation>球员姓名</translation>
        </message>
        <message>
            <source>Pts</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>Ast</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>Reb</source>
            <translation>篮板</translation>
        </message>
        <message>
            <source>Fl</source>
            <translation>犯规</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
    </context>
    <context>
        <name>PrintController</name>
        <message>
            <source>Error when begin print.</source>
            <translation>开始打印时出错。</translation>
        </message>
        <message>
            <source>Error when end print.</source>
            <translation>结束打印时出错。</translation>
        </message>
        <message>
            <source>The printer did not take the job.</source>
            <translation>打印机没有接受这项打印任务。</translation>
        </message>
        <message>
            <source>The report could not be made.</source>
            <translation>无法生成报表。</translation>
        </message>
    </context>
    <context>
        <name>PrintStyleSelectDialog</name>
        <message>
            <source>Print...</source>
            <translation>打印...</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>打印</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>标准</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>详细</translation>
        </message>
        <message>
            <source>Hotspots</source>
            <translation>投篮分布图</translation>
        </message>
        <message>
            <source>Please select the match.</source>
            <translation>请选择比赛。</translation>
        </message>
        <message>
            <source>PDF File (*.pdf)</source>
            <translation>PDF 文件 (*.pdf)</translation>
        </message>
        <message>
            <source>Error when save PDF file.</source>
            <translation>保存 PDF 文件时出错。</translation>
        </message>
        <message>
            <source>Error when print.</source>
            <translation>打印时出错。</translation>
        </message>
        <message>
            <source>The file that was there is kept as it was.</source>
            <translation>原有的文件保持不变。</translation>
        </message>
        <message>
            <source>No file was written.</source>
            <translation>没有写入任何文件。</translation>
        </message>
    </context>
    <context>
        <name>QSQLiteDriver</name>
        <message>
            <source>Unable to commit transaction</source>
            <translation>无法提交事务</translation>
        </message>
    </context>
    <context>
        <name>QuickGuideWidget</name>
        <message>
            <source>Start / Stop the Timer</source>
            <translation>开始 / 停止计时</translation>
        </message>
        <message>
            <source>Modify team score manually</source>
            <translation>手动修改球队得分</translation>
        </message>
        <message>
            <source>On court players</source>
            <translation>场上球员</translation>
        </message>
        <message>
            <source>Left Click: Choose player
Right Click: Substitution</source>
            <translation>左键：选择球员
右键：换人</translation>
        </message>
        <message>
            <source>Player Stats</source>
            <translation>球员统计</translation>
        </message>
        <message>
            <source>List of all events
Double click on the item to modify</source>
            <translation>全部事件列表
双击条目可修改</translation>
        </message>
        <message>
            <source>Left Click: Shot Miss
Right Click: Shot Made
Middle Click: Shot Miss or Blocked</source>
            <translation>左键：投篮不中
右键：投篮命中
中键：投篮不中或被盖帽</translation>
        </message>
    </context>
    <context>
        <name>RuleConfigDialog</name>
        <message>
            <source>Rule Configure...</source>
            <translation>规则设置...</translation>
        </message>
        <message>
            <source>Rule:</source>
            <translation>规则：</translation>
        </message>
        <message>
            <source>Parameters:</source>
            <translation>参数：</translation>
        </message>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>3</source>
            <translation>3</translation>
        </message>
        <message>
            <source>Player Numbers:</source>
            <translation>上场人数：</translation>
        </message>
        <message>
            <source>Period Numbers:</source>
            <translation>节数：</translation>
        </message>
        <message>
            <source>4</source>
            <translation>4</translation>
        </message>
        <message>
            <source>Period Length:</source>
            <translation>每节时长：</translation>
        </message>
        <message>
            <source>Overtime Period Length:</source>
            <translation>加时赛时长：</translation>
        </message>
        <message>
            <source>Not Reset</source>
            <translation>不清零</translation>
        </message>
        <message>
            <source>End of Half</source>
            <translation>半场结束</translation>
        </message>
        <message>
            <source>Reset Timeout Times:</source>
            <translation>暂停次数清零：</translation>
        </message>
        <message>
            <source>End of Period</source>
            <translation>每节结束</translation>
        </message>
        <message>
            <source>Reset Team Fouls Times:</source>
            <translation>全队犯规清零：</translation>
        </message>
        <message>
            <source>Error when get rule info list.</source>
            <translation>读取规则列表时出错。</translation>
        </message>
        <message>
            <source>Error when update rule info.</source>
            <translation>保存规则信息时出错。</translation>
        </message>
        <message>
            <source>Error when load rule info.</source>
            <translation>读取规则信息时出错。</translation>
        </message>
        <message>
            <source>Error when insert rule info.</source>
            <translation>添加规则信息时出错。</translation>
        </message>
        <message>
            <source>Error when get season info list.</source>
            <translation>读取赛季列表时出错。</translation>
        </message>
        <message>
            <source>This rule is used by a season and cannot be deleted.</source>
            <translation>该规则正被某个赛季使用，不能删除。</translation>
        </message>
        <message>
            <source>Are you sure to delete this rule?</source>
            <translation>确定要删除该规则吗？</translation>
        </message>
        <message>
            <source>Error when delete rule info.</source>
            <translation>删除规则信息时出错。</translation>
        </message>
        <message>
            <source>Standard Points:</source>
            <translation>得分分值：</translation>
        </message>
    </context>
    <context>
        <name>RuleNameInputDialog</name>
        <message>
            <source>Create New Rule...</source>
            <translation>新建规则...</translation>
        </message>
        <message>
            <source>Rule Name: </source>
            <translation>规则名称：</translation>
        </message>
        <message>
            <source>* Rule will be created according to the FIBA rule.
  You can modify it then.</source>
            <translation>* 新规则将按照FIBA规则创建。
  创建后可以再修改。</translation>
        </message>
    </context>
    <context>
        <name>ScoreLinkSettings</name>
        <message>
            <source>Settings...</source>
            <translation>设置...</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Vantor</source>
            <translation>Vantor</translation>
        </message>
        <message>
            <source>Rask</source>
            <translation>Rask</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 地址：</translation>
        </message>
        <message>
            <source>Model:</source>
            <translation>型号：</translation>
        </message>
        <message>
            <source>Comm Port:</source>
            <translation>串口：</translation>
        </message>
        <message>
            <source>A match is open: the new settings take effect when the next match is opened.</source>
            <translation>比赛正在进行：新的设置将在下一次打开比赛时生效。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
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
        <name>SeasonConfigDialog</name>
        <message>
            <source>Season Configure...</source>
            <translation>赛季设置...</translation>
        </message>
        <message>
            <source>Season Name:</source>
            <translation>赛季名称：</translation>
        </message>
        <message>
            <source>Rule:</source>
            <translation>规则：</translation>
        </message>
        <message>
            <source>Teams</source>
            <translation>球队</translation>
        </message>
        <message>
            <source>Add Team</source>
            <translation>添加球队</translation>
        </message>
        <message>
            <source>Remove Team</source>
            <translation>删除球队</translation>
        </message>
        <message>
            <source>Team Detail</source>
            <translation>球队详情</translation>
        </message>
        <message>
            <source>Team Name:</source>
            <translation>球队名称：</translation>
        </message>
        <message>
            <source>Leader:</source>
            <translation>领队：</translation>
        </message>
        <message>
            <source>Memo:</source>
            <translation>备注：</translation>
        </message>
        <message>
            <source>Nick Name:</source>
            <translation>简称：</translation>
        </message>
        <message>
            <source>Players</source>
            <translation>球员</translation>
        </message>
        <message>
            <source>Add Player</source>
            <translation>添加球员</translation>
        </message>
        <message>
            <source>Remove Player</source>
            <translation>删除球员</translation>
        </message>
        <message>
            <source>Player Detail</source>
            <translation>球员详情</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>号码：</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>姓名：</translation>
        </message>
        <message>
            <source>Starting Player:</source>
            <translation>首发球员：</translation>
        </message>
        <message>
            <source>Error when begin season transaction.</source>
            <translation>无法开始编辑赛季信息。</translation>
        </message>
        <message>
            <source>New Season</source>
            <translation>新赛季</translation>
        </message>
        <message>
            <source>RULENAME</source>
            <translation>CBA</translation>
        </message>
        <message>
            <source>Please create a rule.</source>
            <translation>请先创建一个规则。</translation>
        </message>
        <message>
            <source>Error when insert season info.</source>
            <translation>添加赛季信息时出错。</translation>
        </message>
        <message>
            <source>Error when load season info.</source>
            <translation>读取赛季信息时出错。</translation>
        </message>
        <message>
            <source>Error when get rule info list.</source>
            <translation>读取规则列表时出错。</translation>
        </message>
        <message>
            <source>Error when get team info list.</source>
            <translation>读取球队列表时出错。</translation>
        </message>
        <message>
            <source>Error when get player info list.</source>
            <translation>读取球员列表时出错。</translation>
        </message>
        <message>
            <source>Error when update team info.</source>
            <translation>保存球队信息时出错。</translation>
        </message>
        <message>
            <source>Error when update player info.</source>
            <translation>保存球员信息时出错。</translation>
        </message>
        <message>
            <source>Error when begin rule transaction.</source>
            <translation>无法开始编辑规则。</translation>
        </message>
        <message>
            <source>Error when keep rule info.</source>
            <translation>保留规则修改时出错。</translation>
        </message>
        <message>
            <source>Error when undo rule info.</source>
            <translation>撤销规则修改时出错。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>读取球队信息时出错。</translation>
        </message>
        <message>
            <source>Error when load player info.</source>
            <translation>读取球员信息时出错。</translation>
        </message>
        <message>
            <source>New Team</source>
            <translation>新球队</translation>
        </message>
        <message>
            <source>Error when insert team info.</source>
            <translation>添加球队信息时出错。</translation>
        </message>
        <message>
            <source>All players of this team will be deleted. Are you sure to delete it?</source>
            <translation>该球队的所有球员都将被删除。确定要删除该球队吗？</translation>
        </message>
        <message>
            <source>Error when delete team info.</source>
            <translation>删除球队信息时出错。</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>球员</translation>
        </message>
        <message>
            <source>Error when insert player info.</source>
            <translation>添加球员信息时出错。</translation>
        </message>
        <message>
            <source>Are you sure to delete this player?</source>
            <translation>确定要删除该球员吗？</translation>
        </message>
        <message>
            <source>Error when delete player info.</source>
            <translation>删除球员信息时出错。</translation>
        </message>
        <message>
            <source>Text Files (*.txt)</source>
            <translation>文本文件 (*.txt)</translation>
        </message>
        <message>
            <source>Error when update season info.</source>
            <translation>保存赛季信息时出错。</translation>
        </message>
        <message>
            <source>Error when commit season info.</source>
            <translation>提交赛季信息时出错。</translation>
        </message>
        <message>
            <source>Error when rollback season info.</source>
            <translation>撤销赛季修改时出错。</translation>
        </message>
        <message>
            <source>Coach:</source>
            <translation>教练：</translation>
        </message>
        <message>
            <source>Please enter the team name.</source>
            <translation>请输入球队名称。</translation>
        </message>
        <message>
            <source>This file is not a list of names in UTF-8, GB18030 or Big5. No player was imported.</source>
            <translation>该文件不是 UTF-8、GB18030 或 Big5 编码的名单，未导入任何球员。</translation>
        </message>
        <message>
            <source>Players imported: %1.</source>
            <translation>已导入球员：%1 名。</translation>
        </message>
        <message>
            <source>Not imported, over the limit of %1 players: %2.</source>
            <translation>超过 %1 名球员上限而未导入：%2 名。</translation>
        </message>
        <message>
            <source>Please enter the season name.</source>
            <translation>请输入赛季名称。</translation>
        </message>
        <message>
            <source>Import Players</source>
            <translation>导入球员</translation>
        </message>
        <message>
            <source>Import players failed.</source>
            <translation>导入球员失败。</translation>
        </message>
    </context>
    <context>
        <name>StandardPrintHelper</name>
        <message>
            <source>Error when load season info.</source>
            <translation>加载赛季信息时出错。</translation>
        </message>
        <message>
            <source>Error when load team info.</source>
            <translation>加载球队信息时出错。</translation>
        </message>
        <message>
            <source>Error when load rule info.</source>
            <translation>加载规则信息时出错。</translation>
        </message>
        <message>
            <source>Team: %1</source>
            <translation>球队：%1</translation>
        </message>
        <message>
            <source>Coach: %1</source>
            <translation>教练：%1</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>No</source>
            <translation>号码</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>PTS</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>1 Points</source>
            <translation>1分球</translation>
        </message>
        <message>
            <source>2 Points</source>
            <translation>2分球</translation>
        </message>
        <message>
            <source>3 Points</source>
            <translation>3分球</translation>
        </message>
        <message>
            <source>Free Throw</source>
            <translation>罚球</translation>
        </message>
        <message>
            <source>Rebounds</source>
            <translation>篮板</translation>
        </message>
        <message>
            <source>Fast Break</source>
            <translation>快攻</translation>
        </message>
        <message>
            <source>BS</source>
            <translation>盖帽</translation>
        </message>
        <message>
            <source>AS</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>ST</source>
            <translation>抢断</translation>
        </message>
        <message>
            <source>TO</source>
            <translation>失误</translation>
        </message>
        <message>
            <source>FR</source>
            <translation>被犯</translation>
        </message>
        <message>
            <source>F</source>
            <translation>犯规</translation>
        </message>
        <message>
            <source>+/-</source>
            <translation>+/-</translation>
        </message>
        <message>
            <source>FG</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FGA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>FT</source>
            <translation>命中</translation>
        </message>
        <message>
            <source>FTA</source>
            <translation>出手</translation>
        </message>
        <message>
            <source>OR</source>
            <translation>前场</translation>
        </message>
        <message>
            <source>DR</source>
            <translation>后场</translation>
        </message>
        <message>
            <source>TR</source>
            <translation>总数</translation>
        </message>
        <message>
            <source>FB</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>FBA</source>
            <translation>次数</translation>
        </message>
        <message>
            <source>Team</source>
            <translation>全队</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>合计</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>第%1节</translation>
        </message>
        <message>
            <source>OT%1</source>
            <translation>加时%1</translation>
        </message>
        <message>
            <source>Error when print title.</source>
            <translation>打印标题时出错。</translation>
        </message>
        <message>
            <source>Score: %1 : %2</source>
            <translation>比分：%1 : %2</translation>
        </message>
        <message>
            <source>Error when print team info.</source>
            <translation>打印球队信息时出错。</translation>
        </message>
        <message>
            <source>Error when print sum info.</source>
            <translation>打印比分汇总时出错。</translation>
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
        <name>TextFileExporter</name>
        <message>
            <source>Error when open file.</source>
            <translation>打开文件时出错。</translation>
        </message>
        <message>
            <source>Save failed.</source>
            <translation>保存失败。</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>No</source>
            <translation>号码</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>PTS</source>
            <translation>得分</translation>
        </message>
        <message>
            <source>TwoFG</source>
            <translation>两分命中</translation>
        </message>
        <message>
            <source>TwoFGA</source>
            <translation>两分出手</translation>
        </message>
        <message>
            <source>%</source>
            <translation>命中率</translation>
        </message>
        <message>
            <source>ThreeFG</source>
            <translation>三分命中</translation>
        </message>
        <message>
            <source>ThreeFGA</source>
            <translation>三分出手</translation>
        </message>
        <message>
            <source>FreeFG</source>
            <translation>罚球命中</translation>
        </message>
        <message>
            <source>FreeFGA</source>
            <translation>罚球出手</translation>
        </message>
        <message>
            <source>OR</source>
            <translation>前场篮板</translation>
        </message>
        <message>
            <source>DR</source>
            <translation>后场篮板</translation>
        </message>
        <message>
            <source>TR</source>
            <translation>篮板总数</translation>
        </message>
        <message>
            <source>FB</source>
            <translation>快攻成功</translation>
        </message>
        <message>
            <source>FBA</source>
            <translation>快攻次数</translation>
        </message>
        <message>
            <source>BS</source>
            <translation>盖帽</translation>
        </message>
        <message>
            <source>AS</source>
            <translation>助攻</translation>
        </message>
        <message>
            <source>ST</source>
            <translation>抢断</translation>
        </message>
        <message>
            <source>TO</source>
            <translation>失误</translation>
        </message>
        <message>
            <source>FR</source>
            <translation>被犯规</translation>
        </message>
        <message>
            <source>F</source>
            <translation>犯规</translation>
        </message>
        <message>
            <source>+/-</source>
            <translation>正负值</translation>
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
    <context>
        <name>VantorController</name>
        <message>
            <source>Error when insert event info.</source>
            <translation>添加事件信息时出错。</translation>
        </message>
        <message>
            <source>Error when remove event info.</source>
            <translation>删除事件信息时出错。</translation>
        </message>
    </context>
</TS>
