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
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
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
    <name>PCrpSessionWizardCentralWidget</name>
    <message>
        <source>Export CRP session</source>
        <translation>Экспорт сеанса непрерывного профилирования</translation>
    </message>
    <message>
        <source>CRP sessions</source>
        <translation>Сеансы непрерывного профилирования</translation>
    </message>
</context>
<context>
    <name>PDataMaker</name>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>не найден электрод %1 «%2» в расстановке электродов</translation>
    </message>
    <message>
        <source>No data to work with</source>
        <translation>Нет данных для обработки</translation>
    </message>
    <message>
        <source>Can not add more data to this project</source>
        <translation>В этот проект нельзя добавить больше данных</translation>
    </message>
</context>
<context>
    <name>PHeaders</name>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>Line identifier</source>
        <translation>Идентификатор измерения</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Отмечено</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Receiver channel</source>
        <translation>Канал приёмника</translation>
    </message>
    <message>
        <source>%1 hub</source>
        <translation>Коммутатор электрода %1</translation>
    </message>
    <message>
        <source>%1 electrode</source>
        <translation>Электрод %1</translation>
    </message>
    <message>
        <source>%1 electrode %2 position</source>
        <translation>Координата %2 электрода %1</translation>
    </message>
    <message>
        <source>Geometric factor</source>
        <translation>Геометрический коэффициент</translation>
    </message>
    <message>
        <source>Focus %1 position</source>
        <translation>Координата %1 точки записи</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Ток в линии AB</translation>
    </message>
    <message>
        <source>Output voltage</source>
        <translation>Напряжение генератора</translation>
    </message>
    <message>
        <source>Output power</source>
        <translation>Мощность генератора</translation>
    </message>
    <message>
        <source>Output resistance</source>
        <translation>Сопротивление линии AB</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Разность потенциалов MN</translation>
    </message>
    <message>
        <source>Absolute input voltage</source>
        <translation>Модуль разности потенциалов MN</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Кажущееся сопротивление</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Поляризуемость</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Коэффициент вариации</translation>
    </message>
</context>
<context>
    <name>PSpSessionWizardCentralWidget</name>
    <message>
        <source>Export SP session</source>
        <translation>Экспорт сеанса ЕП</translation>
    </message>
    <message>
        <source>SP sessions</source>
        <translation>Сеансы ЕП</translation>
    </message>
</context>
<context>
    <name>PVesSessionWizardCentralWidget</name>
    <message>
        <source>Export VES session</source>
        <translation>Экспорт сеанса ВЭЗ</translation>
    </message>
    <message>
        <source>VES sessions</source>
        <translation>Сеансы ВЭЗ</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
</context>
<context>
    <name>PWlSessionWizardCentralWidget</name>
    <message>
        <source>Export WL session</source>
        <translation>Экспорт сеанса каротажа</translation>
    </message>
    <message>
        <source>WL sessions</source>
        <translation>Сеансы каротажа</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Resistivity and IP</source>
        <translation>Сопротивление и ВП</translation>
    </message>
    <message>
        <source>Self potential</source>
        <translation>Естественный потенциал</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
    <message>
        <source>in range</source>
        <translation>в диапазоне</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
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
