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
    <name>PContextMenu</name>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Отметить</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Снять отметку</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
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
    <name>PGroupWidget</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Соло</translation>
    </message>
</context>
<context>
    <name>PGroupsViewWidget</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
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
    <name>PProcessedSignalPlotWidget</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
</context>
<context>
    <name>PProfilingViewWidget</name>
    <message>
        <source>Scale factor:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Соотношение сторон:</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Выделение:</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Псевдоглубина</translation>
    </message>
</context>
<context>
    <name>PProjectionViewWidget</name>
    <message>
        <source>Points size:</source>
        <translation>Размер точек:</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Выделение:</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Псевдоглубина</translation>
    </message>
</context>
<context>
    <name>PSignalPlotWidget</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
    </message>
</context>
<context>
    <name>PSignalsDialog</name>
    <message>
        <source>Signals</source>
        <translation>Сигналы</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <source>Pulse samples</source>
        <translation>Отсчёты импульса</translation>
    </message>
    <message>
        <source>Pause samples</source>
        <translation>Отсчёты паузы</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>IP curve</source>
        <translation>Кривая ВП</translation>
    </message>
    <message>
        <source>All samples</source>
        <translation>Все отсчёты</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Выходной ток</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>Output voltage</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
</context>
<context>
    <name>PSoundingViewWidget</name>
    <message>
        <source>Selection:</source>
        <translation>Выделение:</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>НЕДОСТУПНО</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Псевдоглубина</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>PWorldViewWidget</name>
    <message>
        <source>Return</source>
        <translation>Возврат</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Fly</source>
        <translation>Полёт</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Вне области</translation>
    </message>
    <message>
        <source>Bounds</source>
        <translation>Границы</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Электроды</translation>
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
