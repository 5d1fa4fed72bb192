<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>cmn</name>
    <message>
        <source>Error occurred while parsing the %1 data.</source>
        <translation>解析 %1 数据时出错。</translation>
    </message>
    <message>
        <source>Out of memory. The %1 plugin could not be parsed.</source>
        <translation>内存不足。无法解析 %1 插件。</translation>
    </message>
    <message>
        <source>Error occurred while parsing %1.</source>
        <translation>解析 %1 时出错。</translation>
    </message>
    <message>
        <source>Parsing %1 started.</source>
        <translation>开始解析 %1。</translation>
    </message>
    <message>
        <source>%1 records extracted.</source>
        <translation>已提取 %1 条记录。</translation>
    </message>
    <message>
        <source>Error occurred while creating view %1.</source>
        <translation>创建视图 %1 时出错。</translation>
    </message>
    <message>
        <source>Error occurred while getting category size %1.</source>
        <translation>获取类别 %1 的大小时出错。</translation>
    </message>
    <message>
        <source> Unable to recognize category</source>
        <translation> 无法识别类别</translation>
    </message>
    <message>
        <source>Unable to read database version from manifest.</source>
        <translation>无法从清单中读取数据库版本。</translation>
    </message>
    <message>
        <source>Category data corrupted - unable to read database version.</source>
        <translation>类别数据已损坏 - 无法读取数据库版本。</translation>
    </message>
    <message>
        <source>Requested version of database is not supported.</source>
        <translation>不支持所请求的数据库版本。</translation>
    </message>
    <message>
        <source>Invalid version identifier set.</source>
        <translation>设置的版本标识符无效。</translation>
    </message>
    <message>
        <source>Database file path is not present in manifest</source>
        <translation>清单中缺少数据库文件路径</translation>
    </message>
    <message>
        <source>Database file path leaves the download folder.</source>
        <translation>数据库文件路径超出了下载文件夹。</translation>
    </message>
    <message>
        <source>Database file path does not name a file.</source>
        <translation>数据库文件路径指向的不是文件。</translation>
    </message>
    <message>
        <source>Manifest file is corrupted or there is no data present in backup.</source>
        <translation>清单文件已损坏，或备份中没有数据。</translation>
    </message>
    <message>
        <source>Can&apos;t read file %1</source>
        <translation>无法读取文件 %1</translation>
    </message>
    <message>
        <source>Can&apos;t convert string to number</source>
        <translation>无法将字符串转换为数字</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Display name:</source>
        <translation>显示名称:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名字:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓氏:</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>昵称:</translation>
    </message>
    <message>
        <source>Account type:</source>
        <translation>账户类型:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>生日:</translation>
    </message>
    <message>
        <source>Relationship status:</source>
        <translation>感情状况:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>域:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>性别:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>个人资料:</translation>
    </message>
    <message>
        <source>Social profile:</source>
        <translation>社交网络资料:</translation>
    </message>
    <message>
        <source>Occupation:</source>
        <translation>职业:</translation>
    </message>
    <message>
        <source>Bragging rights:</source>
        <translation>值得骄傲的事:</translation>
    </message>
    <message>
        <source>Tag line:</source>
        <translation>个人标语:</translation>
    </message>
    <message>
        <source>Verified account:</source>
        <translation>已验证账户:</translation>
    </message>
    <message>
        <source>Is G+ account:</source>
        <translation>G+ 账户:</translation>
    </message>
    <message>
        <source>Skills:</source>
        <translation>技能:</translation>
    </message>
    <message>
        <source>About user:</source>
        <translation>关于用户:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Between %1 and %2</source>
        <translation>%1 至 %2 之间</translation>
    </message>
    <message>
        <source>Show in document</source>
        <translation>在文档中显示</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1（只读）</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>链接:</translation>
    </message>
    <message>
        <source>Organization name:</source>
        <translation>组织名称:</translation>
    </message>
    <message>
        <source>Organization title:</source>
        <translation>组织职位:</translation>
    </message>
    <message>
        <source>Organization type:</source>
        <translation>组织类型:</translation>
    </message>
    <message>
        <source>Organization start date:</source>
        <translation>组织开始日期:</translation>
    </message>
    <message>
        <source>Organization end date:</source>
        <translation>组织结束日期:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>E-mails</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Places lived</source>
        <translation>居住过的地方</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Default avatar</source>
        <translation>默认头像</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>UserInfo database is corrupted.</source>
        <translation>UserInfo 数据库已损坏。</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>无名称</translation>
    </message>
    <message>
        <source>No Value</source>
        <translation>无值</translation>
    </message>
    <message>
        <source>Plus One (+1)</source>
        <translation>加一 (+1)</translation>
    </message>
    <message>
        <source>In Circles</source>
        <translation>在圈子中</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>没有错误</translation>
    </message>
    <message>
        <source>Unspecified error</source>
        <translation>未指定的错误</translation>
    </message>
    <message>
        <source>Invalid parameter</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>文件格式无效</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>数据无效</translation>
    </message>
    <message>
        <source>File is not encrypted</source>
        <translation>文件未加密</translation>
    </message>
    <message>
        <source>Unable to allocate memory</source>
        <translation>无法分配内存</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>The specified authentication method has failed. Please check that you have entered correct credentials or authentication token.</source>
        <translation>指定的身份验证方法失败。请检查您输入的凭据或身份验证令牌是否正确。</translation>
    </message>
    <message>
        <source>File is encrypted</source>
        <translation>文件已加密</translation>
    </message>
    <message>
        <source>Item is not found</source>
        <translation>未找到项目</translation>
    </message>
    <message>
        <source>The file download link has expired. This could have been caused by your PC entering sleep mode. Please try downloading again.</source>
        <translation>文件下载链接已过期。这可能是由于您的电脑进入了睡眠模式。请重新尝试下载。</translation>
    </message>
    <message>
        <source>Backup is not found</source>
        <translation>未找到备份</translation>
    </message>
    <message>
        <source>Not all selected categories were downloaded</source>
        <translation>并非所有选定的类别都已下载</translation>
    </message>
    <message>
        <source>Unexpected backup type</source>
        <translation>意外的备份类型</translation>
    </message>
    <message>
        <source>Backup format is not supported by Lockerscope</source>
        <translation>Lockerscope 不支持该备份格式</translation>
    </message>
    <message>
        <source>Internal KSTR error</source>
        <translation>KSTR 内部错误</translation>
    </message>
    <message>
        <source>Manifest.mbdb is not found.</source>
        <translation>未找到 Manifest.mbdb。</translation>
    </message>
    <message>
        <source>The manifest.plist file cannot be read: it is corrupt, or the backup was decrypted by a version of the decryption tool below 3.0. Please select a different backup.</source>
        <translation>无法读取 manifest.plist 文件：该文件已损坏，或备份是用低于 3.0 版本的解密工具解密的。请选择其他备份。</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>验证码无效</translation>
    </message>
    <message>
        <source>Too many verification attemps has been performed</source>
        <translation>验证尝试次数过多</translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Unable to create file or directory (or not enough free disk space)</source>
        <translation>无法创建文件或目录（或磁盘可用空间不足）</translation>
    </message>
    <message>
        <source>Unable to read file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>Unable to load file</source>
        <translation>无法加载文件</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>File copying failed</source>
        <translation>文件复制失败</translation>
    </message>
    <message>
        <source>There is no free space left on the device</source>
        <translation>设备上没有剩余可用空间</translation>
    </message>
    <message>
        <source>File is skipped</source>
        <translation>已跳过文件</translation>
    </message>
    <message>
        <source>The destination path is not valid.</source>
        <translation>目标路径无效。</translation>
    </message>
    <message>
        <source>Thread is running</source>
        <translation>线程正在运行</translation>
    </message>
    <message>
        <source>Thread is not running</source>
        <translation>线程未运行</translation>
    </message>
    <message>
        <source>Unable to create thread</source>
        <translation>无法创建线程</translation>
    </message>
    <message>
        <source>Can&apos;t open backup: Read manifest error</source>
        <translation>无法打开备份：读取清单出错</translation>
    </message>
    <message>
        <source>Can&apos;t open backup: Parsing Manifest.mbdb error occur</source>
        <translation>无法打开备份：解析 Manifest.mbdb 时出错</translation>
    </message>
    <message>
        <source>Not enough permissions to access this file</source>
        <translation>没有足够的权限访问此文件</translation>
    </message>
    <message>
        <source>Not enough permissions to access this folder</source>
        <translation>没有足够的权限访问此文件夹</translation>
    </message>
    <message>
        <source>Can&apos;t create directory</source>
        <translation>无法创建目录</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Proxy settings are invalid</source>
        <translation>代理设置无效</translation>
    </message>
    <message>
        <source>This feature requires &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#35AAEC;&quot;&gt;iCloud for Windows&lt;/span&gt;&lt;/a&gt; ver. 4.0 or later to be installed.</source>
        <translation>此功能需要安装 4.0 或更高版本的 &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#35AAEC;&quot;&gt;Windows 版 iCloud&lt;/span&gt;&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>This AppleID is not configured to use iCloud Drive. Before signing in, please enable using iCloud Drive for this account at</source>
        <translation>此 Apple ID 未配置为使用 iCloud 云盘。登录前，请为此账户启用 iCloud 云盘，网址为</translation>
    </message>
    <message>
        <source>The operation has been cancelled by user.</source>
        <translation>操作已被用户取消。</translation>
    </message>
    <message>
        <source>An error occurred while working with SQL database.</source>
        <translation>使用 SQL 数据库时出错。</translation>
    </message>
    <message>
        <source>Wrong response format</source>
        <translation>响应格式错误</translation>
    </message>
    <message>
        <source>Unexpected response format</source>
        <translation>意外的响应格式</translation>
    </message>
    <message>
        <source>Unexpected internal error occurred. Please contact technical support.</source>
        <translation>发生意外的内部错误。请联系技术支持。</translation>
    </message>
    <message>
        <source>No response content</source>
        <translation>响应无内容</translation>
    </message>
    <message>
        <source>Network can not be initialized</source>
        <translation>无法初始化网络</translation>
    </message>
    <message>
        <source>Unable to download data</source>
        <translation>无法下载数据</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Error downloading data. Please contact technical support.</source>
        <translation>下载数据时出错。请联系技术支持。</translation>
    </message>
    <message>
        <source>Apple MobileMe or iCloud error</source>
        <translation>Apple MobileMe 或 iCloud 错误</translation>
    </message>
    <message>
        <source>Unexpected error: %1. Please contact our development team.</source>
        <translation>意外错误：%1。请联系我们的开发团队。</translation>
    </message>
    <message>
        <source>File does not exist: %1</source>
        <translation>文件不存在：%1</translation>
    </message>
    <message>
        <source>Can&apos;t check if file exist</source>
        <translation>无法检查文件是否存在</translation>
    </message>
    <message>
        <source>Can&apos;t open file: not enought free space %1</source>
        <translation>无法打开文件：可用空间不足 %1</translation>
    </message>
    <message>
        <source>Can&apos;t open file: file does not exist %1</source>
        <translation>无法打开文件：文件不存在 %1</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>E-mails:</source>
        <translation>电子邮件:</translation>
    </message>
    <message>
        <source>Places lived:</source>
        <translation>居住过的地方:</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>All...</source>
        <translation>全部...</translation>
    </message>
    <message>
        <source>Filtered...</source>
        <translation>已筛选...</translation>
    </message>
    <message>
        <source>Selected...</source>
        <translation>已选择...</translation>
    </message>
    <message>
        <source>Filtered dictionary...</source>
        <translation>已筛选的词典...</translation>
    </message>
    <message>
        <source>Excel file</source>
        <translation>Excel 文件</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>用户信息</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>was not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>Cannot save picture</source>
        <translation>无法保存图片</translation>
    </message>
    <message>
        <source>Cann&apos;t save picture</source>
        <translation>无法保存图片</translation>
    </message>
    <message>
        <source>Can&apos;t open file: not a regular file %1</source>
        <translation>无法打开文件：不是常规文件 %1</translation>
    </message>
    <message>
        <source>%1: refusing to write inside the download folder %2</source>
        <translation>%1：拒绝写入下载文件夹 %2</translation>
    </message>
    <message>
        <source>%1 is not at its place in the profile; it was read from %2 (line %3).</source>
        <translation>%1 不在个人资料中的应有位置；已从 %2 读取（第 %3 行）。</translation>
    </message>
    <message>
        <source>%1 (line %2) is not a number: &quot;%3&quot;</source>
        <translation>%1（第 %2 行）不是数字：&quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 (line %2) is not a calendar date (YYYY-MM-DD) and is shown as written: &quot;%3&quot;</source>
        <translation>%1（第 %2 行）不是日历日期（YYYY-MM-DD），按原文显示：&quot;%3&quot;</translation>
    </message>
    <message>
        <source>Several entries match %1 without regard to letter case: %2</source>
        <translation>不区分大小写时，%1 匹配多个条目：%2</translation>
    </message>
    <message>
        <source>Avatar file %1 leads out of the download folder</source>
        <translation>头像文件 %1 指向下载文件夹之外</translation>
    </message>
    <message>
        <source>[image %1 x %2 pixels, too large to show]</source>
        <translation>[图像 %1 x %2 像素，太大无法显示]</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 is encrypted; it was not read.</source>
        <translation>归档 %2 中的成员 %1 已加密；未读取。</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 is not a file; it was not read.</source>
        <translation>归档 %2 中的成员 %1 不是文件；未读取。</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 is larger than %3 bytes; it was not read.</source>
        <translation>归档 %2 中的成员 %1 大于 %3 字节；未读取。</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 is encrypted; it was not read: %3</source>
        <translation>归档 %2 中的成员 %1 已加密；未读取：%3</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 cannot be read, the archive is damaged or truncated: %3</source>
        <translation>无法读取归档 %2 中的成员 %1，归档已损坏或被截断：%3</translation>
    </message>
    <message>
        <source>%1 is not a zip or tar.gz archive.</source>
        <translation>%1 不是 zip 或 tar.gz 归档。</translation>
    </message>
    <message>
        <source>The archive %1 is damaged or truncated: %2</source>
        <translation>归档 %1 已损坏或被截断：%2</translation>
    </message>
    <message>
        <source>The archives %1 are not parts of one export: their names must differ in the part number only.</source>
        <translation>归档 %1 不是同一导出的各部分：它们的名称应仅在部分编号上不同。</translation>
    </message>
    <message>
        <source>Unexpected text after the JSON value at line %1, column %2</source>
        <translation>JSON 值之后有意外的文本（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>Expected a JSON value at line %1, column %2</source>
        <translation>此处应为 JSON 值（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>Arrays and objects nest deeper than %3 levels at line %1, column %2</source>
        <translation>数组和对象的嵌套深度超过 %3 层（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>Expected a key in double quotes at line %1, column %2</source>
        <translation>此处应为双引号括起的键（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>Expected &apos;:&apos; after the key at line %1, column %2</source>
        <translation>键之后应为 &apos;:&apos;（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>Expected &apos;,&apos; or &apos;}&apos; at line %1, column %2</source>
        <translation>此处应为 &apos;,&apos; 或 &apos;}&apos;（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>Expected &apos;,&apos; or &apos;]&apos; at line %1, column %2</source>
        <translation>此处应为 &apos;,&apos; 或 &apos;]&apos;（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>Invalid number at line %1, column %2</source>
        <translation>无效的数字（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>A string that starts at line %1, column %2 is not closed</source>
        <translation>始于第 %1 行第 %2 列的字符串未闭合</translation>
    </message>
    <message>
        <source>A control character not escaped in a string at line %1, column %2</source>
        <translation>字符串中有未转义的控制字符（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>A text at line %1, column %2 holds characters that are not UTF-8 or are half a surrogate pair (%3 in all); each is read as U+FFFD</source>
        <translation>第 %1 行第 %2 列的文本包含非 UTF-8 字符或半个代理对（共 %3 个）；每个均读取为 U+FFFD</translation>
    </message>
    <message>
        <source>Invalid escape sequence at line %1, column %2</source>
        <translation>无效的转义序列（第 %1 行第 %2 列）</translation>
    </message>
    <message>
        <source>The profile document %1 is larger than %2 bytes; it was not read.</source>
        <translation>个人资料文档 %1 大于 %2 字节；未读取。</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 bytes; it was not read.</source>
        <translation>文件 %1 大于 %2 字节；未读取。</translation>
    </message>
    <message>
        <source>The export %1 holds no profile: there is no Takeout/Profile/Profile.json, nor a profile document under a translated name in a folder directly below Takeout.</source>
        <translation>导出 %1 中没有个人资料：既没有 Takeout/Profile/Profile.json，也没有位于 Takeout 下一级文件夹中、名称经过翻译的个人资料文档。</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true 或 false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>%1 is not a JSON document: %2</source>
        <translation>%1 不是 JSON 文档：%2</translation>
    </message>
    <message>
        <source>its top level, at line %1, column %2, is %3, not an object</source>
        <translation>其顶层（第 %1 行第 %2 列）是 %3，而不是对象</translation>
    </message>
    <message>
        <source>%1 holds no profile: %2</source>
        <translation>%1 中没有个人资料：%2</translation>
    </message>
    <message>
        <source>%1: %2 is written again at line %3; the first, at line %4, is read, and this one is listed as not shown</source>
        <translation>%1：%2 在第 %3 行再次出现；已读取第一次出现（第 %4 行）的值，此处的值已列入未显示列表</translation>
    </message>
    <message>
        <source>%1: %2 (line %3) is %4 where %5 is expected; its values are listed as not shown</source>
        <translation>%1：%2（第 %3 行）是 %4，而应为 %5；其值已列入未显示列表</translation>
    </message>
    <message>
        <source>%1: %2 (line %3) is %4 where a text is expected; it is kept as written: %5</source>
        <translation>%1：%2（第 %3 行）是 %4，而应为文本；按原文保留：%5</translation>
    </message>
    <message>
        <source>%1: %2 (line %3) is not a calendar date and is shown as written: &quot;%4&quot;</source>
        <translation>%1：%2（第 %3 行）不是日历日期，按原文显示：&quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 names no profile document of a Takeout export.</source>
        <translation>%1 并非 Takeout 导出中的个人资料文档。</translation>
    </message>
    <message>
        <source>The library %1 that reads zip and tar.gz archives cannot be loaded: %2</source>
        <translation>无法加载读取 zip 和 tar.gz 归档的库 %1：%2</translation>
    </message>
    <message>
        <source>The library %1 that reads zip and tar.gz archives lacks the function %2.</source>
        <translation>读取 zip 和 tar.gz 归档的库 %1 缺少函数 %2。</translation>
    </message>
</context>
<context>
    <name>pluginGui::ElideHyperLabel</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy Link Location</source>
        <translation>复制链接地址</translation>
    </message>
</context>
<context>
    <name>userinfo::UserInfoPlugInBase</name>
    <message>
        <source>UserInfo have been parsed successfully.</source>
        <translation>用户信息已成功解析。</translation>
    </message>
</context>
<context>
    <name>userinfo::ui::ImageWidget</name>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="vanished">图片</translation>
    </message>
    <message>
        <source>Select folder for saving</source>
        <translation>选择保存文件夹</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>无法将图片保存到 %1。</translation>
    </message>
    <message>
        <source>The original picture, unchanged (*.%1)</source>
        <translation>原始图片，不作更改 (*.%1)</translation>
    </message>
    <message>
        <source>Converted to %1 (*.%2)</source>
        <translation>转换为 %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>userinfo::ui::UserInfoDetailWidget</name>
    <message>
        <source>Building the page: %p%</source>
        <translation>正在生成页面：%p%</translation>
    </message>
</context>
</TS>
