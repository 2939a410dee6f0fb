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
    <name>PArrangementDialog</name>
    <message>
        <source>Arrangement</source>
        <translation>Расстановка</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Сдвинуть</translation>
    </message>
    <message>
        <source>Swap X and Y</source>
        <translation>Поменять X и Y</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Коммутатор</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Table contains invalid values</source>
        <translation>Таблица содержит недопустимые значения</translation>
    </message>
    <message>
        <source>The table should contain %1 rows</source>
        <translation>Таблица должна содержать строк: %1</translation>
    </message>
    <message>
        <source>The table should contain %1 columns</source>
        <translation>Таблица должна содержать столбцов: %1</translation>
    </message>
    <message>
        <source>Reset table?</source>
        <translation>Сбросить таблицу?</translation>
    </message>
    <message>
        <source>electrode position (%1, %2, %3) already exists</source>
        <translation>положение электрода (%1, %2, %3) уже существует</translation>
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
    <name>PDataThreadDialog</name>
    <message>
        <source>Wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PEriProjectCentralWidget</name>
    <message>
        <source>ERI project</source>
        <translation>Проект ERI</translation>
    </message>
    <message>
        <source>Load ERI session</source>
        <translation>Загрузить сессию ERI</translation>
    </message>
    <message>
        <source>Save ERI project</source>
        <translation>Сохранить проект ERI</translation>
    </message>
    <message>
        <source>Can not save empty project</source>
        <translation>Нельзя сохранить пустой проект</translation>
    </message>
    <message>
        <source>Save current project?</source>
        <translation>Сохранить текущий проект?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>PEriProjectWizardCentralWidget</name>
    <message>
        <source>Open or modify ERI project</source>
        <translation>Открыть или изменить проект ERI</translation>
    </message>
    <message>
        <source>ERI projects</source>
        <translation>Проекты ERI</translation>
    </message>
</context>
<context>
    <name>PEriSessionWizardCentralWidget</name>
    <message>
        <source>Load ERI session</source>
        <translation>Загрузить сессию ERI</translation>
    </message>
    <message>
        <source>ERI sessions</source>
        <translation>Сессии ERI</translation>
    </message>
    <message>
        <source>QRX</source>
        <translation>QRX</translation>
    </message>
    <message>
        <source>QRX files</source>
        <translation>Файлы QRX</translation>
    </message>
</context>
<context>
    <name>PFilterDialog</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Logic:</source>
        <translation>Логика:</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>И</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Действие:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Values are not valid</source>
        <translation>Значения недопустимы</translation>
    </message>
    <message>
        <source>Select at least one filter</source>
        <translation>Выберите хотя бы один фильтр</translation>
    </message>
</context>
<context>
    <name>PFilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Величина:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Диапазон:</translation>
    </message>
</context>
<context>
    <name>PGarlandWidget</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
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
    <name>PHeadersDialog</name>
    <message>
        <source>Headers</source>
        <translation>Заголовки</translation>
    </message>
    <message>
        <source>Select at least one header</source>
        <translation>Выберите хотя бы один заголовок</translation>
    </message>
</context>
<context>
    <name>PMainWindow</name>
    <message>
        <source>World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Проекция</translation>
    </message>
    <message>
        <source>Sounding</source>
        <translation>Зондирование</translation>
    </message>
    <message>
        <source>Profiling</source>
        <translation>Профилирование</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Reset scope</source>
        <translation>Сбросить область</translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation>Снять все пометки</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютные</translation>
    </message>
    <message>
        <source>IP curves filter</source>
        <translation>Фильтр кривых ВП</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Absolute resistivity values?</source>
        <translation>Сделать сопротивления абсолютными?</translation>
    </message>
    <message>
        <source>Filter IP curves?</source>
        <translation>Отфильтровать кривые ВП?</translation>
    </message>
    <message>
        <source>Save current project?</source>
        <translation>Сохранить текущий проект?</translation>
    </message>
</context>
<context>
    <name>PMainWindowCentralWidget</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>PMoveArrangementDialog</name>
    <message>
        <source>Move arrangement</source>
        <translation>Сдвиг расстановки</translation>
    </message>
    <message>
        <source>X [m]:</source>
        <translation>X [м]:</translation>
    </message>
    <message>
        <source>Y [m]:</source>
        <translation>Y [м]:</translation>
    </message>
</context>
<context>
    <name>POptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Цвета:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Поляризуемость</translation>
    </message>
    <message>
        <source>IP curve</source>
        <translation>Кривая ВП</translation>
    </message>
    <message>
        <source>IP windows:</source>
        <translation>Окна ВП:</translation>
    </message>
    <message>
        <source>X positions</source>
        <translation>Позиции X</translation>
    </message>
    <message>
        <source>Y positions</source>
        <translation>Позиции Y</translation>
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
    <name>PProcessingMenuCentralWidget</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>New ERI project</source>
        <translation>Новый проект ERI</translation>
    </message>
    <message>
        <source>Modify ERI project</source>
        <translation>Изменить проект ERI</translation>
    </message>
    <message>
        <source>Open ERI project</source>
        <translation>Открыть проект ERI</translation>
    </message>
    <message>
        <source>Export VES session</source>
        <translation>Экспорт сессии ВЭЗ</translation>
    </message>
    <message>
        <source>Export WL session</source>
        <translation>Экспорт сессии каротажа</translation>
    </message>
    <message>
        <source>Export SP session</source>
        <translation>Экспорт сессии ПС</translation>
    </message>
    <message>
        <source>Export CRP session</source>
        <translation>Экспорт сессии НЭП</translation>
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
    <name>PProjectGroupWidget</name>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Расстановка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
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
    <name>PSortDialog</name>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Порядок:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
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
    <name>PTableViewWidget</name>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Marked only</source>
        <translation>Только помеченные</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Заголовки</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Пометить</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Снять пометку</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Сигналы</translation>
    </message>
</context>
<context>
    <name>PTargets</name>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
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
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Вт</translation>
    </message>
</context>
<context>
    <name>PTurnArrangementDialog</name>
    <message>
        <source>Turn arrangement</source>
        <translation>Разворот расстановки</translation>
    </message>
    <message>
        <source>X positions</source>
        <translation>Позиции X</translation>
    </message>
    <message>
        <source>Y positions</source>
        <translation>Позиции Y</translation>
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
    <message>
        <source>Absolute %1 resistivity value(s)</source>
        <translation>Абсолютные значения сопротивления: %1</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>group(s)</source>
        <translation>групп(ы)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>sample(s)</source>
        <translation>измерений</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Пометить</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Снять пометку</translation>
    </message>
    <message>
        <source>Move scope</source>
        <translation>Сдвинуть область</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Соло</translation>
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
