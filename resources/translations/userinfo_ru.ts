<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>cmn</name>
    <message>
        <source>Error occurred while parsing the %1 data.</source>
        <translation>Произошла ошибка при разборе данных %1.</translation>
    </message>
    <message>
        <source>Out of memory. The %1 plugin could not be parsed.</source>
        <translation>Недостаточно памяти. Не удалось выполнить разбор модуля %1.</translation>
    </message>
    <message>
        <source>Error occurred while parsing %1.</source>
        <translation>Произошла ошибка при разборе %1.</translation>
    </message>
    <message>
        <source>Parsing %1 started.</source>
        <translation>Начат разбор %1.</translation>
    </message>
    <message>
        <source>%1 records extracted.</source>
        <translation>Извлечено записей: %1.</translation>
    </message>
    <message>
        <source>Error occurred while creating view %1.</source>
        <translation>Произошла ошибка при создании представления %1.</translation>
    </message>
    <message>
        <source>Error occurred while getting category size %1.</source>
        <translation>Произошла ошибка при получении размера категории %1.</translation>
    </message>
    <message>
        <source> Unable to recognize category</source>
        <translation> Не удалось распознать категорию</translation>
    </message>
    <message>
        <source>Unable to read database version from manifest.</source>
        <translation>Не удалось прочитать версию базы данных из манифеста.</translation>
    </message>
    <message>
        <source>Category data corrupted - unable to read database version.</source>
        <translation>Данные категории повреждены - не удалось прочитать версию базы данных.</translation>
    </message>
    <message>
        <source>Requested version of database is not supported.</source>
        <translation>Запрошенная версия базы данных не поддерживается.</translation>
    </message>
    <message>
        <source>Invalid version identifier set.</source>
        <translation>Задан недопустимый идентификатор версии.</translation>
    </message>
    <message>
        <source>Database file path is not present in manifest</source>
        <translation>В манифесте отсутствует путь к файлу базы данных</translation>
    </message>
    <message>
        <source>Database file path leaves the download folder.</source>
        <translation>Путь к файлу базы данных выходит за пределы папки загрузки.</translation>
    </message>
    <message>
        <source>Database file path does not name a file.</source>
        <translation>Путь к файлу базы данных указывает не на файл.</translation>
    </message>
    <message>
        <source>Manifest file is corrupted or there is no data present in backup.</source>
        <translation>Файл манифеста повреждён, или в резервной копии нет данных.</translation>
    </message>
    <message>
        <source>Can&apos;t read file %1</source>
        <translation>Не удаётся прочитать файл %1</translation>
    </message>
    <message>
        <source>Can&apos;t convert string to number</source>
        <translation>Не удаётся преобразовать строку в число</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Display name:</source>
        <translation>Отображаемое имя:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>Account type:</source>
        <translation>Тип учётной записи:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Идентификатор:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>День рождения:</translation>
    </message>
    <message>
        <source>Relationship status:</source>
        <translation>Семейное положение:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Домен:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>Social profile:</source>
        <translation>Профиль в соцсети:</translation>
    </message>
    <message>
        <source>Occupation:</source>
        <translation>Род занятий:</translation>
    </message>
    <message>
        <source>Bragging rights:</source>
        <translation>Достижения:</translation>
    </message>
    <message>
        <source>Tag line:</source>
        <translation>Девиз:</translation>
    </message>
    <message>
        <source>Verified account:</source>
        <translation>Подтверждённая учётная запись:</translation>
    </message>
    <message>
        <source>Is G+ account:</source>
        <translation>Учётная запись G+:</translation>
    </message>
    <message>
        <source>Skills:</source>
        <translation>Навыки:</translation>
    </message>
    <message>
        <source>About user:</source>
        <translation>О пользователе:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Between %1 and %2</source>
        <translation>От %1 до %2</translation>
    </message>
    <message>
        <source>Show in document</source>
        <translation>Показать в документе</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (только чтение)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Ссылка:</translation>
    </message>
    <message>
        <source>Organization name:</source>
        <translation>Название организации:</translation>
    </message>
    <message>
        <source>Organization title:</source>
        <translation>Должность в организации:</translation>
    </message>
    <message>
        <source>Organization type:</source>
        <translation>Тип организации:</translation>
    </message>
    <message>
        <source>Organization start date:</source>
        <translation>Начало работы в организации:</translation>
    </message>
    <message>
        <source>Organization end date:</source>
        <translation>Окончание работы в организации:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>E-mails</source>
        <translation>Адреса электронной почты</translation>
    </message>
    <message>
        <source>Places lived</source>
        <translation>Места проживания</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Default avatar</source>
        <translation>Аватар по умолчанию</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>UserInfo database is corrupted.</source>
        <translation>База данных UserInfo повреждена.</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>No Value</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Plus One (+1)</source>
        <translation>Плюс один (+1)</translation>
    </message>
    <message>
        <source>In Circles</source>
        <translation>В кругах</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Нет ошибки</translation>
    </message>
    <message>
        <source>Unspecified error</source>
        <translation>Неуказанная ошибка</translation>
    </message>
    <message>
        <source>Invalid parameter</source>
        <translation>Недопустимый параметр</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Недопустимый формат файла</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Недопустимые данные</translation>
    </message>
    <message>
        <source>File is not encrypted</source>
        <translation>Файл не зашифрован</translation>
    </message>
    <message>
        <source>Unable to allocate memory</source>
        <translation>Не удалось выделить память</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>The specified authentication method has failed. Please check that you have entered correct credentials or authentication token.</source>
        <translation>Указанный способ проверки подлинности не сработал. Убедитесь, что учётные данные или токен проверки подлинности введены правильно.</translation>
    </message>
    <message>
        <source>File is encrypted</source>
        <translation>Файл зашифрован</translation>
    </message>
    <message>
        <source>Item is not found</source>
        <translation>Элемент не найден</translation>
    </message>
    <message>
        <source>The file download link has expired. This could have been caused by your PC entering sleep mode. Please try downloading again.</source>
        <translation>Срок действия ссылки для загрузки файла истёк. Возможно, компьютер переходил в спящий режим. Повторите загрузку.</translation>
    </message>
    <message>
        <source>Backup is not found</source>
        <translation>Резервная копия не найдена</translation>
    </message>
    <message>
        <source>Not all selected categories were downloaded</source>
        <translation>Загружены не все выбранные категории</translation>
    </message>
    <message>
        <source>Unexpected backup type</source>
        <translation>Неожиданный тип резервной копии</translation>
    </message>
    <message>
        <source>Backup format is not supported by Lockerscope</source>
        <translation>Формат резервной копии не поддерживается Lockerscope</translation>
    </message>
    <message>
        <source>Internal KSTR error</source>
        <translation>Внутренняя ошибка KSTR</translation>
    </message>
    <message>
        <source>Manifest.mbdb is not found.</source>
        <translation>Файл Manifest.mbdb не найден.</translation>
    </message>
    <message>
        <source>The manifest.plist file cannot be read: it is corrupt, or the backup was decrypted by a version of the decryption tool below 3.0. Please select a different backup.</source>
        <translation>Не удаётся прочитать файл manifest.plist: он повреждён, или резервная копия была расшифрована средством расшифровки версии ниже 3.0. Выберите другую резервную копию.</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>Неверный код подтверждения</translation>
    </message>
    <message>
        <source>Too many verification attemps has been performed</source>
        <translation>Выполнено слишком много попыток подтверждения</translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Unable to create file or directory (or not enough free disk space)</source>
        <translation>Не удалось создать файл или папку (или недостаточно свободного места на диске)</translation>
    </message>
    <message>
        <source>Unable to read file</source>
        <translation>Не удалось прочитать файл</translation>
    </message>
    <message>
        <source>Unable to write file</source>
        <translation>Не удалось записать файл</translation>
    </message>
    <message>
        <source>Unable to load file</source>
        <translation>Не удалось загрузить файл</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>File copying failed</source>
        <translation>Не удалось скопировать файл</translation>
    </message>
    <message>
        <source>There is no free space left on the device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>File is skipped</source>
        <translation>Файл пропущен</translation>
    </message>
    <message>
        <source>The destination path is not valid.</source>
        <translation>Недопустимый путь назначения.</translation>
    </message>
    <message>
        <source>Thread is running</source>
        <translation>Поток выполняется</translation>
    </message>
    <message>
        <source>Thread is not running</source>
        <translation>Поток не выполняется</translation>
    </message>
    <message>
        <source>Unable to create thread</source>
        <translation>Не удалось создать поток</translation>
    </message>
    <message>
        <source>Can&apos;t open backup: Read manifest error</source>
        <translation>Не удаётся открыть резервную копию: ошибка чтения манифеста</translation>
    </message>
    <message>
        <source>Can&apos;t open backup: Parsing Manifest.mbdb error occur</source>
        <translation>Не удаётся открыть резервную копию: ошибка разбора Manifest.mbdb</translation>
    </message>
    <message>
        <source>Not enough permissions to access this file</source>
        <translation>Недостаточно прав для доступа к этому файлу</translation>
    </message>
    <message>
        <source>Not enough permissions to access this folder</source>
        <translation>Недостаточно прав для доступа к этой папке</translation>
    </message>
    <message>
        <source>Can&apos;t create directory</source>
        <translation>Не удаётся создать папку</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Proxy settings are invalid</source>
        <translation>Недопустимые параметры прокси-сервера</translation>
    </message>
    <message>
        <source>This feature requires &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#35AAEC;&quot;&gt;iCloud for Windows&lt;/span&gt;&lt;/a&gt; ver. 4.0 or later to be installed.</source>
        <translation>Для этой функции требуется установить &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#35AAEC;&quot;&gt;iCloud для Windows&lt;/span&gt;&lt;/a&gt; версии 4.0 или выше.</translation>
    </message>
    <message>
        <source>This AppleID is not configured to use iCloud Drive. Before signing in, please enable using iCloud Drive for this account at</source>
        <translation>Этот Apple ID не настроен для использования iCloud Drive. Перед входом включите iCloud Drive для этой учётной записи на странице</translation>
    </message>
    <message>
        <source>The operation has been cancelled by user.</source>
        <translation>Операция отменена пользователем.</translation>
    </message>
    <message>
        <source>An error occurred while working with SQL database.</source>
        <translation>Произошла ошибка при работе с базой данных SQL.</translation>
    </message>
    <message>
        <source>Wrong response format</source>
        <translation>Неверный формат ответа</translation>
    </message>
    <message>
        <source>Unexpected response format</source>
        <translation>Неожиданный формат ответа</translation>
    </message>
    <message>
        <source>Unexpected internal error occurred. Please contact technical support.</source>
        <translation>Произошла непредвиденная внутренняя ошибка. Обратитесь в службу технической поддержки.</translation>
    </message>
    <message>
        <source>No response content</source>
        <translation>Ответ не содержит данных</translation>
    </message>
    <message>
        <source>Network can not be initialized</source>
        <translation>Не удаётся инициализировать сеть</translation>
    </message>
    <message>
        <source>Unable to download data</source>
        <translation>Не удалось загрузить данные</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>Error downloading data. Please contact technical support.</source>
        <translation>Ошибка при загрузке данных. Обратитесь в службу технической поддержки.</translation>
    </message>
    <message>
        <source>Apple MobileMe or iCloud error</source>
        <translation>Ошибка Apple MobileMe или iCloud</translation>
    </message>
    <message>
        <source>Unexpected error: %1. Please contact our development team.</source>
        <translation>Непредвиденная ошибка: %1. Обратитесь к нашей команде разработчиков.</translation>
    </message>
    <message>
        <source>File does not exist: %1</source>
        <translation>Файл не существует: %1</translation>
    </message>
    <message>
        <source>Can&apos;t check if file exist</source>
        <translation>Не удаётся проверить, существует ли файл</translation>
    </message>
    <message>
        <source>Can&apos;t open file: not enought free space %1</source>
        <translation>Не удаётся открыть файл: недостаточно свободного места %1</translation>
    </message>
    <message>
        <source>Can&apos;t open file: file does not exist %1</source>
        <translation>Не удаётся открыть файл: файл не существует %1</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>E-mails:</source>
        <translation>Электронная почта:</translation>
    </message>
    <message>
        <source>Places lived:</source>
        <translation>Места проживания:</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>All...</source>
        <translation>Все...</translation>
    </message>
    <message>
        <source>Filtered...</source>
        <translation>Отфильтрованные...</translation>
    </message>
    <message>
        <source>Selected...</source>
        <translation>Выбранные...</translation>
    </message>
    <message>
        <source>Filtered dictionary...</source>
        <translation>Отфильтрованный словарь...</translation>
    </message>
    <message>
        <source>Excel file</source>
        <translation>Файл Excel</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Сведения о пользователе</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ВНИМАНИЕ</translation>
    </message>
    <message>
        <source>was not saved</source>
        <translation>не сохранено</translation>
    </message>
    <message>
        <source>Cannot save picture</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>Cann&apos;t save picture</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>Can&apos;t open file: not a regular file %1</source>
        <translation>Не удаётся открыть файл: это не обычный файл %1</translation>
    </message>
    <message>
        <source>%1: refusing to write inside the download folder %2</source>
        <translation>%1: запись в папку загрузки %2 запрещена</translation>
    </message>
    <message>
        <source>%1 is not at its place in the profile; it was read from %2 (line %3).</source>
        <translation>%1 находится не на своём месте в профиле; значение прочитано из %2 (строка %3).</translation>
    </message>
    <message>
        <source>%1 (line %2) is not a number: &quot;%3&quot;</source>
        <translation>%1 (строка %2) не является числом: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 (line %2) is not a calendar date (YYYY-MM-DD) and is shown as written: &quot;%3&quot;</source>
        <translation>%1 (строка %2) не является календарной датой (ГГГГ-ММ-ДД) и показано как записано: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Several entries match %1 without regard to letter case: %2</source>
        <translation>Без учёта регистра букв %1 соответствуют несколько элементов: %2</translation>
    </message>
    <message>
        <source>Avatar file %1 leads out of the download folder</source>
        <translation>Файл аватара %1 ведёт за пределы папки загрузки</translation>
    </message>
    <message>
        <source>[image %1 x %2 pixels, too large to show]</source>
        <translation>[изображение %1 x %2 пикселей, слишком большое для показа]</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 is encrypted; it was not read.</source>
        <translation>Элемент %1 архива %2 зашифрован; он не прочитан.</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 is not a file; it was not read.</source>
        <translation>Элемент %1 архива %2 не является файлом; он не прочитан.</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 is larger than %3 bytes; it was not read.</source>
        <translation>Элемент %1 архива %2 больше %3 байт; он не прочитан.</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 is encrypted; it was not read: %3</source>
        <translation>Элемент %1 архива %2 зашифрован; он не прочитан: %3</translation>
    </message>
    <message>
        <source>The member %1 of the archive %2 cannot be read, the archive is damaged or truncated: %3</source>
        <translation>Элемент %1 архива %2 не удаётся прочитать, архив повреждён или обрезан: %3</translation>
    </message>
    <message>
        <source>%1 is not a zip or tar.gz archive.</source>
        <translation>%1 не является архивом zip или tar.gz.</translation>
    </message>
    <message>
        <source>The archive %1 is damaged or truncated: %2</source>
        <translation>Архив %1 повреждён или обрезан: %2</translation>
    </message>
    <message>
        <source>The archives %1 are not parts of one export: their names must differ in the part number only.</source>
        <translation>Архивы %1 не являются частями одного экспорта: их имена должны различаться только номером части.</translation>
    </message>
    <message>
        <source>Unexpected text after the JSON value at line %1, column %2</source>
        <translation>Лишний текст после значения JSON в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Expected a JSON value at line %1, column %2</source>
        <translation>Ожидалось значение JSON в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Arrays and objects nest deeper than %3 levels at line %1, column %2</source>
        <translation>Массивы и объекты вложены глубже %3 уровней в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Expected a key in double quotes at line %1, column %2</source>
        <translation>Ожидался ключ в двойных кавычках в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Expected &apos;:&apos; after the key at line %1, column %2</source>
        <translation>Ожидалось &apos;:&apos; после ключа в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Expected &apos;,&apos; or &apos;}&apos; at line %1, column %2</source>
        <translation>Ожидалось &apos;,&apos; или &apos;}&apos; в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Expected &apos;,&apos; or &apos;]&apos; at line %1, column %2</source>
        <translation>Ожидалось &apos;,&apos; или &apos;]&apos; в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>Invalid number at line %1, column %2</source>
        <translation>Недопустимое число в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>A string that starts at line %1, column %2 is not closed</source>
        <translation>Строковое значение, которое начинается в строке %1, столбце %2, не закрыто</translation>
    </message>
    <message>
        <source>A control character not escaped in a string at line %1, column %2</source>
        <translation>Неэкранированный управляющий символ в строковом значении в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>A text at line %1, column %2 holds characters that are not UTF-8 or are half a surrogate pair (%3 in all); each is read as U+FFFD</source>
        <translation>Текст в строке %1, столбце %2 содержит символы, которые не являются UTF-8 или являются половиной суррогатной пары (всего %3); каждый из них прочитан как U+FFFD</translation>
    </message>
    <message>
        <source>Invalid escape sequence at line %1, column %2</source>
        <translation>Недопустимая escape-последовательность в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>The profile document %1 is larger than %2 bytes; it was not read.</source>
        <translation>Документ профиля %1 больше %2 байт; он не прочитан.</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 bytes; it was not read.</source>
        <translation>Файл %1 больше %2 байт; он не прочитан.</translation>
    </message>
    <message>
        <source>The export %1 holds no profile: there is no Takeout/Profile/Profile.json, nor a profile document under a translated name in a folder directly below Takeout.</source>
        <translation>Экспорт %1 не содержит профиля: нет ни Takeout/Profile/Profile.json, ни документа профиля под переведённым именем в папке непосредственно внутри Takeout.</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>массив</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>%1 is not a JSON document: %2</source>
        <translation>%1 не является документом JSON: %2</translation>
    </message>
    <message>
        <source>its top level, at line %1, column %2, is %3, not an object</source>
        <translation>его верхний уровень (строка %1, столбец %2) — %3, а не объект</translation>
    </message>
    <message>
        <source>%1 holds no profile: %2</source>
        <translation>%1 не содержит профиля: %2</translation>
    </message>
    <message>
        <source>%1: %2 is written again at line %3; the first, at line %4, is read, and this one is listed as not shown</source>
        <translation>%1: %2 встречается повторно в строке %3; прочитано первое вхождение (строка %4), а это вхождение внесено в список непоказанных</translation>
    </message>
    <message>
        <source>%1: %2 (line %3) is %4 where %5 is expected; its values are listed as not shown</source>
        <translation>%1: %2 (строка %3) — это %4, а ожидается %5; его значения внесены в список непоказанных</translation>
    </message>
    <message>
        <source>%1: %2 (line %3) is %4 where a text is expected; it is kept as written: %5</source>
        <translation>%1: %2 (строка %3) — это %4, а ожидается текст; значение сохранено как записано: %5</translation>
    </message>
    <message>
        <source>%1: %2 (line %3) is not a calendar date and is shown as written: &quot;%4&quot;</source>
        <translation>%1: %2 (строка %3) не является календарной датой и показано как записано: &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 names no profile document of a Takeout export.</source>
        <translation>%1 не указывает на документ профиля экспорта Takeout.</translation>
    </message>
    <message>
        <source>The library %1 that reads zip and tar.gz archives cannot be loaded: %2</source>
        <translation>Не удаётся загрузить библиотеку %1, читающую архивы zip и tar.gz: %2</translation>
    </message>
    <message>
        <source>The library %1 that reads zip and tar.gz archives lacks the function %2.</source>
        <translation>В библиотеке %1, читающей архивы zip и tar.gz, нет функции %2.</translation>
    </message>
</context>
<context>
    <name>pluginGui::ElideHyperLabel</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy Link Location</source>
        <translation>Копировать адрес ссылки</translation>
    </message>
</context>
<context>
    <name>userinfo::UserInfoPlugInBase</name>
    <message>
        <source>UserInfo have been parsed successfully.</source>
        <translation>Сведения о пользователе успешно разобраны.</translation>
    </message>
</context>
<context>
    <name>userinfo::ui::ImageWidget</name>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="vanished">Изображение</translation>
    </message>
    <message>
        <source>Select folder for saving</source>
        <translation>Выберите папку для сохранения</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Сохранение изображения</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Не удалось сохранить изображение в %1.</translation>
    </message>
    <message>
        <source>The original picture, unchanged (*.%1)</source>
        <translation>Исходное изображение без изменений (*.%1)</translation>
    </message>
    <message>
        <source>Converted to %1 (*.%2)</source>
        <translation>С преобразованием в %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>userinfo::ui::UserInfoDetailWidget</name>
    <message>
        <source>Building the page: %p%</source>
        <translation>Построение страницы: %p%</translation>
    </message>
</context>
</TS>
