<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddressPresets</name>
    <message>
        <source>IP address is not valid</source>
        <translation>Неверный IP-адрес</translation>
    </message>
</context>
<context>
    <name>Array</name>
    <message>
        <source>Dipole-Dipole</source>
        <translation>Диполь-диполь</translation>
    </message>
    <message>
        <source>Forward Pole-Dipole</source>
        <translation>Трёхэлектродная прямая</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Pole-Pole</source>
        <translation>Двухэлектродная</translation>
    </message>
    <message>
        <source>Reverse Pole-Dipole</source>
        <translation>Трёхэлектродная обратная</translation>
    </message>
    <message>
        <source>Schlumberger</source>
        <translation>Шлюмберже</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестная</translation>
    </message>
    <message>
        <source>Wenner Alpha</source>
        <translation>Веннер альфа</translation>
    </message>
    <message>
        <source>Wenner Beta</source>
        <translation>Веннер бета</translation>
    </message>
    <message>
        <source>Wenner Gamma</source>
        <translation>Веннер гамма</translation>
    </message>
</context>
<context>
    <name>Client</name>
    <message>
        <source>No connection with server</source>
        <translation>Нет соединения с сервером</translation>
    </message>
</context>
<context>
    <name>Compile</name>
    <message>
        <source>wrong instrument</source>
        <translation>неверный прибор</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement header (&quot;#XYZ&quot;)</source>
        <translation>не найден заголовок расстановки электродов (&quot;#XYZ&quot;)</translation>
    </message>
    <message>
        <source>can not find quadripoles entries</source>
        <translation>не найдены записи четырёхполюсников</translation>
    </message>
    <message>
        <source>line contains %1 entries instead of %2</source>
        <translation>строка содержит %1 значений вместо %2</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; is not valid</source>
        <translation>недопустимый электрод &quot;%1&quot;</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; already exists</source>
        <translation>электрод &quot;%1&quot; уже задан</translation>
    </message>
    <message>
        <source>electrode %1 position &quot;%2&quot; is not valid</source>
        <translation>недопустимая координата электрода %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>electrode position (%1, %2, %3) already exists</source>
        <translation>положение электрода (%1, %2, %3) уже занято</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement entries</source>
        <translation>не найдены записи расстановки электродов</translation>
    </message>
    <message>
        <source>only %1 quadripoles groups are supported</source>
        <translation>поддерживается не более %1 групп четырёхполюсников</translation>
    </message>
    <message>
        <source>can not find quadripoles group header (&quot;ABMN&quot;)</source>
        <translation>не найден заголовок группы четырёхполюсников (&quot;ABMN&quot;)</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>электрод %1 &quot;%2&quot; отсутствует в расстановке электродов</translation>
    </message>
    <message>
        <source>%1 electrode = %2 electrode</source>
        <translation>электрод %1 = электрод %2</translation>
    </message>
    <message>
        <source>No data to work with</source>
        <translation>Нет данных для работы</translation>
    </message>
    <message>
        <source>can not find header</source>
        <translation>не найден заголовок</translation>
    </message>
    <message>
        <source>AB/2 &quot;%1&quot; is not valid</source>
        <translation>недопустимое значение AB/2 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>MN/2 &quot;%1&quot; is not valid</source>
        <translation>недопустимое значение MN/2 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>can not find AB/2 and MN/2 entries</source>
        <translation>не найдены записи AB/2 и MN/2</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; is not valid</source>
        <translation>недопустимый канал &quot;%1&quot;</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; already exists</source>
        <translation>канал &quot;%1&quot; уже задан</translation>
    </message>
    <message>
        <source>Too long probe detected</source>
        <translation>Зонд слишком длинный</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
</context>
<context>
    <name>Electre</name>
    <message>
        <source>electrode &quot;%1&quot; is not valid</source>
        <translation>недопустимый электрод &quot;%1&quot;</translation>
    </message>
    <message>
        <source>line contains %1 entries instead of %2</source>
        <translation>строка содержит %1 значений вместо %2</translation>
    </message>
    <message>
        <source>can not find electrodes arragement header (&quot;# X Y Z&quot;)</source>
        <translation>не найден заголовок расстановки электродов (&quot;# X Y Z&quot;)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>unexpected empty line</source>
        <translation>неожиданная пустая строка</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement entries</source>
        <translation>не найдены записи расстановки электродов</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; already exists</source>
        <translation>электрод &quot;%1&quot; уже задан</translation>
    </message>
    <message>
        <source>electrode %1 position &quot;%2&quot; is not valid</source>
        <translation>недопустимая координата электрода %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>electrode position (%1, %2, %3) already exists</source>
        <translation>положение электрода (%1, %2, %3) уже занято</translation>
    </message>
    <message>
        <source>can not find quadripoles entries</source>
        <translation>не найдены записи четырёхполюсников</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>электрод %1 &quot;%2&quot; отсутствует в расстановке электродов</translation>
    </message>
    <message>
        <source>%1 electrode = %2 electrode</source>
        <translation>электрод %1 = электрод %2</translation>
    </message>
</context>
<context>
    <name>FileListCentralWidget</name>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>No files available</source>
        <translation>Нет доступных файлов</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Выберите файл</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>Can not save file &quot;%1&quot;</source>
        <translation>Не удалось сохранить файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is corrupted</source>
        <translation>Файл &quot;%1&quot; повреждён</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Can not find help for</source>
        <translation>Не найдена справка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>MSoftwareWizardCentralWidget</name>
    <message>
        <source>Software</source>
        <translation>Программа</translation>
    </message>
</context>
<context>
    <name>MUpdateCentralWidget</name>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>button</comment>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Restart the application</source>
        <translation>Перезапустите программу</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Enter the text</source>
        <translation>Введите текст</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>SConnectCentralWidget</name>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>Software version:</source>
        <translation>Версия программы:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>This software version is not supported</source>
        <translation>Эта версия программного обеспечения не поддерживается</translation>
    </message>
    <message>
        <source>Instrument &quot;%1&quot; is not supported</source>
        <translation>Прибор «%1» не поддерживается</translation>
    </message>
</context>
<context>
    <name>SErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>In details...</source>
        <translation>Подробнее...</translation>
    </message>
</context>
<context>
    <name>SInDetailsDialog</name>
    <message>
        <source>In details...</source>
        <translation>Подробнее...</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранить в файл</translation>
    </message>
</context>
<context>
    <name>SSearchCentralWidget</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>The device at this address does not answer as an instrument</source>
        <translation>Устройство по этому адресу отвечает не как прибор</translation>
    </message>
</context>
<context>
    <name>SSessionMenuCentralWidget</name>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Hubs</source>
        <translation>Хабы</translation>
    </message>
    <message>
        <source>System tools</source>
        <translation>Системные инструменты</translation>
    </message>
    <message>
        <source>Test electrodes</source>
        <translation>Тест электродов</translation>
    </message>
    <message>
        <source>Instrument status</source>
        <translation>Состояние прибора</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>Test settings</source>
        <translation>Настройки теста</translation>
    </message>
    <message>
        <source>Start ERI session</source>
        <translation>Начать сеанс ЭТ</translation>
    </message>
    <message>
        <source>Continue ERI session</source>
        <translation>Продолжить сеанс ЭТ</translation>
    </message>
    <message>
        <source>Start VES session</source>
        <translation>Начать сеанс ВЭЗ</translation>
    </message>
    <message>
        <source>Continue VES session</source>
        <translation>Продолжить сеанс ВЭЗ</translation>
    </message>
    <message>
        <source>Start WL session</source>
        <translation>Начать сеанс ГИС</translation>
    </message>
    <message>
        <source>Continue WL session</source>
        <translation>Продолжить сеанс ГИС</translation>
    </message>
    <message>
        <source>Start SP session</source>
        <translation>Начать сеанс ЕП</translation>
    </message>
    <message>
        <source>Continue SP session</source>
        <translation>Продолжить сеанс ЕП</translation>
    </message>
    <message>
        <source>Start CRP session</source>
        <translation>Начать сеанс НЭП</translation>
    </message>
    <message>
        <source>Continue CRP session</source>
        <translation>Продолжить сеанс НЭП</translation>
    </message>
</context>
<context>
    <name>STaskManager</name>
    <message>
        <source>No connection</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Время ожидания истекло</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Enter a file name</source>
        <translation>Введите имя файла</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>SaveFlow</name>
    <message>
        <source>File saved</source>
        <translation>Файл сохранён</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Перезаписать существующий файл?</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>File name prediction</source>
        <translation>Подсказка имени файла</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сессия</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sound notifications</source>
        <translation>Звуковые уведомления</translation>
    </message>
</context>
<context>
    <name>VersionCentralWidget</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>WelcomeCentralWidget</name>
    <message>
        <source>Design</source>
        <translation>Планирование</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Press one more time to exit</source>
        <translation>Нажмите ещё раз для выхода</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сессия</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Tavrolux LTD.</source>
        <translation>Tavrolux LTD.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
</TS>
