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
        <source>%1 electrode = %2 electrode</source>
        <translation>электрод %1 = электрод %2</translation>
    </message>
    <message>
        <source>AB/2 &quot;%1&quot; is not valid</source>
        <translation>недопустимое значение AB/2 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>MN/2 &quot;%1&quot; is not valid</source>
        <translation>недопустимое значение MN/2 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No data to work with</source>
        <translation>Нет данных для обработки</translation>
    </message>
    <message>
        <source>Too long probe detected</source>
        <translation>Зонд слишком длинный</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>электрод %1 &quot;%2&quot; отсутствует в расстановке электродов</translation>
    </message>
    <message>
        <source>can not find AB/2 and MN/2 entries</source>
        <translation>не найдены записи AB/2 и MN/2</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement entries</source>
        <translation>не найдены записи расстановки электродов</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement header (&quot;#XYZ&quot;)</source>
        <translation>не найден заголовок расстановки электродов (&quot;#XYZ&quot;)</translation>
    </message>
    <message>
        <source>can not find header</source>
        <translation>не найден заголовок</translation>
    </message>
    <message>
        <source>can not find quadripoles entries</source>
        <translation>не найдены записи четырёхполюсников</translation>
    </message>
    <message>
        <source>can not find quadripoles group header (&quot;ABMN&quot;)</source>
        <translation>не найден заголовок группы четырёхполюсников (&quot;ABMN&quot;)</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; already exists</source>
        <translation>канал &quot;%1&quot; уже задан</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; is not valid</source>
        <translation>недопустимый канал &quot;%1&quot;</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; already exists</source>
        <translation>электрод &quot;%1&quot; уже задан</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; is not valid</source>
        <translation>недопустимый электрод &quot;%1&quot;</translation>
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
        <source>line contains %1 entries instead of %2</source>
        <translation>строка содержит %1 значений вместо %2</translation>
    </message>
    <message>
        <source>only %1 quadripoles groups are supported</source>
        <translation>поддерживается не более %1 групп четырёхполюсников</translation>
    </message>
    <message>
        <source>wrong instrument</source>
        <translation>неверный прибор</translation>
    </message>
</context>
<context>
    <name>DArrayTypeDialog</name>
    <message>
        <source>Array type</source>
        <translation>Тип установки</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Взаимная</translation>
    </message>
</context>
<context>
    <name>DConfigureDialog</name>
    <message>
        <source>Configure</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Уровней:</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Перекрытие:</translation>
    </message>
    <message>
        <source>Spacing step:</source>
        <translation>Приращение шага:</translation>
    </message>
</context>
<context>
    <name>DDesignMenuCentralWidget</name>
    <message>
        <source>Design</source>
        <translation>Планирование</translation>
    </message>
    <message>
        <source>Import ELECTRE sequence</source>
        <translation>Импорт последовательности ELECTRE</translation>
    </message>
    <message>
        <source>New template</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Открыть шаблон</translation>
    </message>
    <message>
        <source>View schedule</source>
        <translation>Просмотр протокола</translation>
    </message>
</context>
<context>
    <name>DDesignWizardCentralWidget</name>
    <message>
        <source>ERI templates</source>
        <translation>Шаблоны ЭТ</translation>
    </message>
    <message>
        <source>Open template</source>
        <translation>Открыть шаблон</translation>
    </message>
</context>
<context>
    <name>DElectreWizardCentralWidget</name>
    <message>
        <source>ELECTRE sequences</source>
        <translation>Последовательности ELECTRE</translation>
    </message>
    <message>
        <source>Import ELECTRE sequence</source>
        <translation>Импорт последовательности ELECTRE</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Прибор:</translation>
    </message>
</context>
<context>
    <name>DEstimateDurationDialog</name>
    <message>
        <source>Estimate duration</source>
        <translation>Оценить длительность</translation>
    </message>
    <message>
        <source>Pause [msec]:</source>
        <translation>Пауза [мс]:</translation>
    </message>
    <message>
        <source>Pulse [msec]:</source>
        <translation>Импульс [мс]:</translation>
    </message>
    <message>
        <source>Stackings:</source>
        <translation>Накопления:</translation>
    </message>
</context>
<context>
    <name>DPlotCentralWidget</name>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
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
    <name>DRemoteElectrodesDialog</name>
    <message>
        <source>Remote electrodes</source>
        <translation>Удалённые электроды</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
</context>
<context>
    <name>DScheduleCentralWidget</name>
    <message>
        <source>Estimate duration</source>
        <translation>Оценить длительность</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Протокол</translation>
    </message>
</context>
<context>
    <name>DScheduleWizardCentralWidget</name>
    <message>
        <source>ERI schedules</source>
        <translation>Протоколы ЭТ</translation>
    </message>
    <message>
        <source>Instrument &quot;%1&quot; is not supported</source>
        <translation>Прибор &quot;%1&quot; не поддерживается</translation>
    </message>
    <message>
        <source>View schedule</source>
        <translation>Просмотр протокола</translation>
    </message>
</context>
<context>
    <name>DTemplateBaseCentralWidget</name>
    <message>
        <source>Electrodes spacing [m]:</source>
        <translation>Шаг электродов [м]:</translation>
    </message>
    <message>
        <source>Electrodes:</source>
        <translation>Электродов:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>Roll-along electrodes:</source>
        <translation>Электродов нагона:</translation>
    </message>
    <message>
        <source>Template base</source>
        <translation>Основа шаблона</translation>
    </message>
</context>
<context>
    <name>DTemplateCentralWidget</name>
    <message>
        <source>Add unit</source>
        <translation>Добавить блок</translation>
    </message>
    <message>
        <source>Electrodes spacing [m]:</source>
        <translation>Шаг электродов [м]:</translation>
    </message>
    <message>
        <source>Electrodes:</source>
        <translation>Электродов:</translation>
    </message>
    <message>
        <source>Estimate duration</source>
        <translation>Оценить длительность</translation>
    </message>
    <message>
        <source>Instrument &quot;%1&quot; is not supported</source>
        <translation>Прибор &quot;%1&quot; не поддерживается</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>Make schedule</source>
        <translation>Создать протокол</translation>
    </message>
    <message>
        <source>Remove this unit?</source>
        <translation>Удалить этот блок?</translation>
    </message>
    <message>
        <source>Roll-along electrodes:</source>
        <translation>Электродов нагона:</translation>
    </message>
    <message>
        <source>Save current template?</source>
        <translation>Сохранить текущий шаблон?</translation>
    </message>
    <message>
        <source>Save template</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Template base</source>
        <translation>Основа шаблона</translation>
    </message>
    <message>
        <source>The template has no quadripole to measure</source>
        <translation>В шаблоне нет ни одного четырёхполюсника для измерения</translation>
    </message>
</context>
<context>
    <name>DTemplateUnitWidget</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear all?</source>
        <translation>Очистить всё?</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>No data to plot</source>
        <translation>Нет данных для графика</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Template unit</source>
        <translation>Блок шаблона</translation>
    </message>
</context>
<context>
    <name>Electre</name>
    <message>
        <source>%1 electrode = %2 electrode</source>
        <translation>электрод %1 = электрод %2</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>электрод %1 &quot;%2&quot; отсутствует в расстановке электродов</translation>
    </message>
    <message>
        <source>can not find electrodes arragement header (&quot;# X Y Z&quot;)</source>
        <translation>не найден заголовок расстановки электродов (&quot;# X Y Z&quot;)</translation>
    </message>
    <message>
        <source>can not find electrodes arrangement entries</source>
        <translation>не найдены записи расстановки электродов</translation>
    </message>
    <message>
        <source>can not find quadripoles entries</source>
        <translation>не найдены записи четырёхполюсников</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; already exists</source>
        <translation>электрод &quot;%1&quot; уже задан</translation>
    </message>
    <message>
        <source>electrode &quot;%1&quot; is not valid</source>
        <translation>недопустимый электрод &quot;%1&quot;</translation>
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
        <source>line contains %1 entries instead of %2</source>
        <translation>строка содержит %1 значений вместо %2</translation>
    </message>
    <message>
        <source>unexpected empty line</source>
        <translation>неожиданная пустая строка</translation>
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
        <source>Can not find electrodes testing results. Continue?</source>
        <translation>Не найдены результаты проверки электродов. Продолжить?</translation>
    </message>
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
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Коммутатор</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Сдвинуть</translation>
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
        <source>Reset table?</source>
        <translation>Сбросить таблицу?</translation>
    </message>
    <message>
        <source>Swap X and Y</source>
        <translation>Поменять X и Y</translation>
    </message>
    <message>
        <source>Table contains invalid values</source>
        <translation>Таблица содержит недопустимые значения</translation>
    </message>
    <message>
        <source>The table should contain %1 columns</source>
        <translation>Таблица должна содержать столбцов: %1</translation>
    </message>
    <message>
        <source>The table should contain %1 rows</source>
        <translation>Таблица должна содержать строк: %1</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>electrode position (%1, %2, %3) already exists</source>
        <translation>положение электрода (%1, %2, %3) уже занято</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>PColorsViewWidget</name>
    <message>
        <source>No measured value to show</source>
        <translation>Нет измеренных значений</translation>
    </message>
</context>
<context>
    <name>PContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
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
</context>
<context>
    <name>PCrpSessionWizardCentralWidget</name>
    <message>
        <source>CRP sessions</source>
        <translation>Сеансы НЭП</translation>
    </message>
    <message>
        <source>Export CRP session</source>
        <translation>Экспорт сеанса НЭП</translation>
    </message>
</context>
<context>
    <name>PDataMaker</name>
    <message>
        <source>Can not add more data to this project</source>
        <translation>В этот проект нельзя добавить больше данных</translation>
    </message>
    <message>
        <source>No data to work with</source>
        <translation>Нет данных для обработки</translation>
    </message>
    <message>
        <source>can not find %1 electrode &quot;%2&quot; in electrodes arrangement</source>
        <translation>электрод %1 &quot;%2&quot; отсутствует в расстановке электродов</translation>
    </message>
</context>
<context>
    <name>PDataThreadDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>PEriProjectCentralWidget</name>
    <message>
        <source>Can not save empty project</source>
        <translation>Нельзя сохранить пустой проект</translation>
    </message>
    <message>
        <source>ERI project</source>
        <translation>Проект ЭТ</translation>
    </message>
    <message>
        <source>Load ERI session</source>
        <translation>Загрузить сеанс ЭТ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save ERI project</source>
        <translation>Сохранить проект ЭТ</translation>
    </message>
    <message>
        <source>Save current project?</source>
        <translation>Сохранить текущий проект?</translation>
    </message>
</context>
<context>
    <name>PEriProjectWizardCentralWidget</name>
    <message>
        <source>ERI projects</source>
        <translation>Проекты ЭТ</translation>
    </message>
    <message>
        <source>Open or modify ERI project</source>
        <translation>Открыть или изменить проект ЭТ</translation>
    </message>
</context>
<context>
    <name>PEriSessionWizardCentralWidget</name>
    <message>
        <source>ERI sessions</source>
        <translation>Сеансы ЭТ</translation>
    </message>
    <message>
        <source>Load ERI session</source>
        <translation>Загрузить сеанс ЭТ</translation>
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
        <source>AND</source>
        <translation>И</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Действие:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Logic:</source>
        <translation>Логика:</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select at least one filter</source>
        <translation>Выберите хотя бы один фильтр</translation>
    </message>
    <message>
        <source>Values are not valid</source>
        <translation>Значения недопустимы</translation>
    </message>
</context>
<context>
    <name>PFilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Величина:</translation>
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
        <source>%1 electrode</source>
        <translation>Электрод %1</translation>
    </message>
    <message>
        <source>%1 electrode %2 position</source>
        <translation>Координата %2 электрода %1</translation>
    </message>
    <message>
        <source>%1 hub</source>
        <translation>Коммутатор электрода %1</translation>
    </message>
    <message>
        <source>Absolute input voltage</source>
        <translation>Входное напряжение по модулю</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Поляризуемость</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Коэффициент вариации</translation>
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
        <source>Focus %1 position</source>
        <translation>Координата %1 точки записи</translation>
    </message>
    <message>
        <source>Geometric factor</source>
        <translation>Геометрический коэффициент</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>Line identifier</source>
        <translation>Идентификатор измерения</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Помечено</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Выходной ток</translation>
    </message>
    <message>
        <source>Output power</source>
        <translation>Выходная мощность</translation>
    </message>
    <message>
        <source>Output resistance</source>
        <translation>Сопротивление линии AB</translation>
    </message>
    <message>
        <source>Output voltage</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <source>Receiver channel</source>
        <translation>Канал приёмника</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Кажущееся сопротивление</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Время измерения</translation>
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
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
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
    <name>PInfoDialog</name>
    <message>
        <source>Electrodes</source>
        <translation>Электроды</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>PMainWindow</name>
    <message>
        <source>Absolute</source>
        <translation>Абсолютные</translation>
    </message>
    <message>
        <source>Absolute resistivity values?</source>
        <translation>Взять кажущееся сопротивление по модулю?</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter IP curves?</source>
        <translation>Отфильтровать кривые ВП?</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>IP curves filter</source>
        <translation>Фильтр кривых ВП</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Profiling</source>
        <translation>Профилирование</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Проекция</translation>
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
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save current project?</source>
        <translation>Сохранить текущий проект?</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>Sounding</source>
        <translation>Зондирование</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation>Снять все пометки</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>Lines not written: %1. This format takes electrodes on the surface only, and each of these lines has one below it.</source>
        <translation>Не записано измерений: %1. Этот формат принимает только электроды на поверхности, а в каждом из этих измерений есть заглублённый электрод.</translation>
    </message>
    <message>
        <source>Lines not written: %1. Their resistivity was not measured, and this format cannot hold a value that was not measured.</source>
        <translation>Не записано измерений: %1. Их сопротивление не измерено, а этот формат не допускает неизмеренных значений.</translation>
    </message>
    <message>
        <source>Lines without chargeability or a whole IP curve: %1. This format cannot hold a value that was not measured, so the file was written without chargeability and IP curve and keeps every resistivity. Disable these lines and export again to write them for the rest.</source>
        <translation>Измерений без поляризуемости или полной кривой ВП: %1. Этот формат не допускает неизмеренных значений, поэтому файл записан без поляризуемости и кривой ВП, но со всеми сопротивлениями. Отключите эти измерения и экспортируйте снова, чтобы записать их для остальных.</translation>
    </message>
    <message>
        <source>Lines without chargeability: %1. This format cannot hold a value that was not measured, so the file was written without chargeability and keeps every resistivity. Disable these lines and export again to write it for the rest.</source>
        <translation>Измерений без поляризуемости: %1. Этот формат не допускает неизмеренных значений, поэтому файл записан без поляризуемости, но со всеми сопротивлениями. Отключите эти измерения и экспортируйте снова, чтобы записать её для остальных.</translation>
    </message>
    <message>
        <source>Lines without a whole IP curve: %1. This format cannot hold a value that was not measured, so the file was written without IP curve and keeps every resistivity. Disable these lines and export again to write it for the rest.</source>
        <translation>Измерений без полной кривой ВП: %1. Этот формат не допускает неизмеренных значений, поэтому файл записан без кривой ВП, но со всеми сопротивлениями. Отключите эти измерения и экспортируйте снова, чтобы записать её для остальных.</translation>
    </message>
    <message>
        <source>The file was written without IP curve: the lines that have one were measured with different sample rates, pause delays or numbers of pause samples, so their curves do not share columns. Switch off the groups of the other settings and export again to write it.</source>
        <translation>Файл записан без кривой ВП: измерения, у которых она есть, сделаны с разными частотой дискретизации, задержкой паузы или числом отсчётов паузы, и их кривые не укладываются в общие столбцы. Выключите группы с другими параметрами и экспортируйте снова, чтобы записать её.</translation>
    </message>
    <message>
        <source>No line shown has an IP curve to filter</source>
        <translation>Ни у одного показанного измерения нет кривой ВП: фильтровать нечего</translation>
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
        <source>Chargeability</source>
        <translation>Поляризуемость</translation>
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
        <source>IP curve</source>
        <translation>Кривая ВП</translation>
    </message>
    <message>
        <source>IP windows:</source>
        <translation>Окна ВП:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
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
        <source>Input voltage</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
    </message>
</context>
<context>
    <name>PProcessingMenuCentralWidget</name>
    <message>
        <source>Export CRP session</source>
        <translation>Экспорт сеанса НЭП</translation>
    </message>
    <message>
        <source>Export SP session</source>
        <translation>Экспорт сеанса ЕП</translation>
    </message>
    <message>
        <source>Export VES session</source>
        <translation>Экспорт сеанса ВЭЗ</translation>
    </message>
    <message>
        <source>Export WL session</source>
        <translation>Экспорт сеанса каротажа</translation>
    </message>
    <message>
        <source>Modify ERI project</source>
        <translation>Изменить проект ЭТ</translation>
    </message>
    <message>
        <source>New ERI project</source>
        <translation>Новый проект ЭТ</translation>
    </message>
    <message>
        <source>Open ERI project</source>
        <translation>Открыть проект ЭТ</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>PProfilingViewWidget</name>
    <message>
        <source>Aspect ratio:</source>
        <translation>Соотношение сторон:</translation>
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
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Псевдоглубина</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Scale factor:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Выделение:</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>PProjectGroupWidget</name>
    <message>
        <source>Arrangement</source>
        <translation>Расстановка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>PProjectionViewWidget</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Points size:</source>
        <translation>Размер точек:</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Псевдоглубина</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Выделение:</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>PSettingsWidget</name>
    <message>
        <source>Coefficient of variation [%]:</source>
        <translation>Коэффициент вариации [%]:</translation>
    </message>
    <message>
        <source>Maximum output power [W]:</source>
        <translation>Макс. выходная мощность [Вт]:</translation>
    </message>
    <message>
        <source>Output voltage [V]:</source>
        <translation>Выходное напряжение [В]:</translation>
    </message>
    <message>
        <source>Pause delay [msec]:</source>
        <translation>Задержка паузы [мс]:</translation>
    </message>
    <message>
        <source>Pause samples:</source>
        <translation>Отсчёты паузы:</translation>
    </message>
    <message>
        <source>Pulse delay [msec]:</source>
        <translation>Задержка импульса [мс]:</translation>
    </message>
    <message>
        <source>Pulse samples:</source>
        <translation>Отсчёты импульса:</translation>
    </message>
    <message>
        <source>Sample rate [Hz]:</source>
        <translation>Частота дискретизации [Гц]:</translation>
    </message>
    <message>
        <source>Stackings:</source>
        <translation>Накопления:</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Временные параметры</translation>
    </message>
    <message>
        <source>Transmitter and receiver</source>
        <translation>Передатчик и приёмник</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>НЕДОСТУПНО</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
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
        <source>All samples</source>
        <translation>Все отсчёты</translation>
    </message>
    <message>
        <source>IP curve</source>
        <translation>Кривая ВП</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Выходной ток</translation>
    </message>
    <message>
        <source>Output voltage</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <source>Pause samples</source>
        <translation>Отсчёты паузы</translation>
    </message>
    <message>
        <source>Pulse samples</source>
        <translation>Отсчёты импульса</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Сигналы</translation>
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
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>This sample has no IP curve: it was measured without pause samples.</source>
        <translation>У этого измерения нет кривой ВП: оно выполнено без отсчётов паузы.</translation>
    </message>
</context>
<context>
    <name>PSortDialog</name>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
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
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
</context>
<context>
    <name>PSoundingViewWidget</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Псевдоглубина</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Выделение:</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>НЕДОСТУПНО</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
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
    <name>PTableViewWidget</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Заголовки</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Пометить</translation>
    </message>
    <message>
        <source>Marked only</source>
        <translation>Только помеченные</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Сигналы</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Снять пометку</translation>
    </message>
</context>
<context>
    <name>PTargets</name>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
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
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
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
    <name>PVesSessionWizardCentralWidget</name>
    <message>
        <source>Export VES session</source>
        <translation>Экспорт сеанса ВЭЗ</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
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
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
</context>
<context>
    <name>PWlSessionWizardCentralWidget</name>
    <message>
        <source>Altitude</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Export WL session</source>
        <translation>Экспорт сеанса каротажа</translation>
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
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Resistivity and IP</source>
        <translation>Сопротивление и ВП</translation>
    </message>
    <message>
        <source>Self potential</source>
        <translation>Естественное поле</translation>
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
        <source>WL sessions</source>
        <translation>Сеансы каротажа</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
</context>
<context>
    <name>PWorldViewWidget</name>
    <message>
        <source>Bounds</source>
        <translation>Границы</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Электроды</translation>
    </message>
    <message>
        <source>Fly</source>
        <translation>Полёт</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Вне области</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Возврат</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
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
        <source>Absolute %1 resistivity value(s)</source>
        <translation>Кажущееся сопротивление по модулю: %1</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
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
        <source>Move scope</source>
        <translation>Сдвинуть область</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Соло</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Снять пометку</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>group(s)</source>
        <translation>групп(ы)</translation>
    </message>
    <message>
        <source>in range</source>
        <translation>в диапазоне</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>sample(s)</source>
        <translation>измерений</translation>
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
    <message>
        <source>A name may not hold a line break or a control character</source>
        <translation>Имя не должно содержать перевода строки или управляющих символов</translation>
    </message>
</context>
<context>
    <name>SConfigureDialog</name>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Hub:</source>
        <translation>Коммутатор:</translation>
    </message>
    <message>
        <source>Resistance [kOhm]:</source>
        <translation>Сопротивление [кОм]:</translation>
    </message>
</context>
<context>
    <name>SConnectCentralWidget</name>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Instrument &quot;%1&quot; is not supported</source>
        <translation>Прибор &quot;%1&quot; не поддерживается</translation>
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
        <source>This software version is not supported</source>
        <translation>Эта версия программного обеспечения не поддерживается</translation>
    </message>
</context>
<context>
    <name>SConnectorsCentralWidget</name>
    <message>
        <source>Connectors test</source>
        <translation>Проверка разъёмов</translation>
    </message>
</context>
<context>
    <name>SCrpConfigurationPlotDialog</name>
    <message>
        <source>CRP configuration</source>
        <translation>Конфигурация НЭП</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>SCrpPlotWidget</name>
    <message>
        <source>Chargeability</source>
        <translation>Поляризуемость</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Цвета:</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Distance [m]:</source>
        <translation>Расстояние [м]:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Pseudo-depth</source>
        <translation>Псевдоглубина</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
</context>
<context>
    <name>SCrpSessionCentralWidget</name>
    <message>
        <source>CRP session</source>
        <translation>Сеанс НЭП</translation>
    </message>
    <message>
        <source>Instrument status</source>
        <translation>Состояние прибора</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>SCrpSessionWizardCentralWidget</name>
    <message>
        <source>CRP schedules</source>
        <translation>Протоколы НЭП</translation>
    </message>
    <message>
        <source>CRP sessions</source>
        <translation>Сеансы НЭП</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Start or continue CRP session</source>
        <translation>Начать или продолжить сеанс НЭП</translation>
    </message>
</context>
<context>
    <name>SCrpWidget</name>
    <message>
        <source>COV</source>
        <translation>КВ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Поляризуемость</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Input data</source>
        <translation>Данные приёмника</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Output data</source>
        <translation>Данные передатчика</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Кажущееся сопротивление</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
</context>
<context>
    <name>SDevicesListCentralWidget</name>
    <message>
        <source>%1: firmware %2</source>
        <translation>%1: прошивка %2</translation>
    </message>
    <message>
        <source>%1: not detected</source>
        <translation>%1: не обнаружено</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Hub:</source>
        <translation>Коммутатор:</translation>
    </message>
</context>
<context>
    <name>SElectrodesPositionsWidget</name>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Коммутатор</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>SElectrodesTestInfoWidget</name>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Коммутатор</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>кОм</translation>
    </message>
</context>
<context>
    <name>SElectrodesWidget</name>
    <message>
        <source>Positions</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Test info</source>
        <translation>Проверка</translation>
    </message>
</context>
<context>
    <name>SEnabledElectrodesDialog</name>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Enabled electrodes</source>
        <translation>Используемые электроды</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Коммутатор</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>кОм</translation>
    </message>
</context>
<context>
    <name>SEriSessionCentralWidget</name>
    <message>
        <source>ERI session</source>
        <translation>Сеанс ЭТ</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Электроды</translation>
    </message>
    <message>
        <source>Instrument status</source>
        <translation>Состояние прибора</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>SEriSessionWizardCentralWidget</name>
    <message>
        <source>ERI schedules</source>
        <translation>Протоколы ЭТ</translation>
    </message>
    <message>
        <source>ERI sessions</source>
        <translation>Сеансы ЭТ</translation>
    </message>
    <message>
        <source>Start or continue ERI session</source>
        <translation>Начать или продолжить сеанс ЭТ</translation>
    </message>
</context>
<context>
    <name>SEriWidget</name>
    <message>
        <source>COV</source>
        <translation>КВ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Поляризуемость</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Input data</source>
        <translation>Данные приёмника</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Output data</source>
        <translation>Данные передатчика</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход:</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Кажущееся сопротивление</translation>
    </message>
    <message>
        <source>Session completed. Open data in processing window?</source>
        <translation>Сеанс завершён. Открыть данные в окне обработки?</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Сигналы</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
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
    <name>SFailureDialog</name>
    <message>
        <source>Failed to complete the current task</source>
        <translation>Не удалось выполнить текущий шаг</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>SGpsCentralWidget</name>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GPS is switched off in the settings</source>
        <translation>GPS отключён в настройках</translation>
    </message>
    <message>
        <source>Waiting for a fix...</source>
        <translation>Ожидание определения положения...</translation>
    </message>
</context>
<context>
    <name>SGpsDataWidget</name>
    <message>
        <source>Altitude [m]:</source>
        <translation>Высота [м]:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Latitude [*]:</source>
        <translation>Широта [*]:</translation>
    </message>
    <message>
        <source>Longitude [*]:</source>
        <translation>Долгота [*]:</translation>
    </message>
    <message>
        <source>Timestamp:</source>
        <translation>Время:</translation>
    </message>
</context>
<context>
    <name>SHiddenMenuCentralWidget</name>
    <message>
        <source>Connectors test</source>
        <translation>Проверка разъёмов</translation>
    </message>
    <message>
        <source>Insulation test</source>
        <translation>Проверка изоляции</translation>
    </message>
    <message>
        <source>Outputs test</source>
        <translation>Проверка выходов</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
</context>
<context>
    <name>SHubsCentralWidget</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Hubs</source>
        <translation>Коммутаторы</translation>
    </message>
    <message>
        <source>Hubs in use: %1</source>
        <translation>Используется коммутаторов: %1</translation>
    </message>
    <message>
        <source>Hubs:</source>
        <translation>Коммутаторы:</translation>
    </message>
</context>
<context>
    <name>SIPCurvePlotWidget</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>НЕДОСТУПНО</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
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
    <name>SInstrumentStatusCentralWidget</name>
    <message>
        <source>Instrument status</source>
        <translation>Состояние прибора</translation>
    </message>
</context>
<context>
    <name>SInstrumentStatusWidget</name>
    <message>
        <source>Battery charge:</source>
        <translation>Заряд батареи:</translation>
    </message>
    <message>
        <source>Circuit breaker:</source>
        <translation>Автомат:</translation>
    </message>
    <message>
        <source>External supply voltage [V]:</source>
        <translation>Внешнее питание [В]:</translation>
    </message>
    <message>
        <source>FAILURE</source>
        <translation>АВАРИЯ</translation>
    </message>
    <message>
        <source>Hub:</source>
        <translation>Коммутатор:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>Internal supply voltage [V]:</source>
        <translation>Внутреннее питание [В]:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
</context>
<context>
    <name>SInsulationCentralWidget</name>
    <message>
        <source>Insulation test</source>
        <translation>Проверка изоляции</translation>
    </message>
</context>
<context>
    <name>SMiscWidget</name>
    <message>
        <source>Error records:</source>
        <translation>Ошибки:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>SOutputsCentralWidget</name>
    <message>
        <source>Outputs test</source>
        <translation>Проверка выходов</translation>
    </message>
</context>
<context>
    <name>SQuickSettingsDialog</name>
    <message>
        <source>Quick settings</source>
        <translation>Быстрые параметры</translation>
    </message>
    <message>
        <source>Restoring settings...</source>
        <translation>Восстановление параметров...</translation>
    </message>
</context>
<context>
    <name>SRawDataPlotWidget</name>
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
    <name>SSearchCentralWidget</name>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>The device at this address does not answer as an instrument</source>
        <translation>Устройство по этому адресу отвечает не как прибор</translation>
    </message>
</context>
<context>
    <name>SServiceTestCentralWidget</name>
    <message>
        <source>This test is not available in this program</source>
        <translation>Эта проверка в программе недоступна</translation>
    </message>
</context>
<context>
    <name>SSessionMenuCentralWidget</name>
    <message>
        <source>Continue CRP session</source>
        <translation>Продолжить сеанс НЭП</translation>
    </message>
    <message>
        <source>Continue ERI session</source>
        <translation>Продолжить сеанс ЭТ</translation>
    </message>
    <message>
        <source>Continue SP session</source>
        <translation>Продолжить сеанс ЕП</translation>
    </message>
    <message>
        <source>Continue VES session</source>
        <translation>Продолжить сеанс ВЭЗ</translation>
    </message>
    <message>
        <source>Continue WL session</source>
        <translation>Продолжить сеанс каротажа</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Hubs</source>
        <translation>Коммутаторы</translation>
    </message>
    <message>
        <source>Instrument status</source>
        <translation>Состояние прибора</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Start CRP session</source>
        <translation>Начать сеанс НЭП</translation>
    </message>
    <message>
        <source>Start ERI session</source>
        <translation>Начать сеанс ЭТ</translation>
    </message>
    <message>
        <source>Start SP session</source>
        <translation>Начать сеанс ЕП</translation>
    </message>
    <message>
        <source>Start VES session</source>
        <translation>Начать сеанс ВЭЗ</translation>
    </message>
    <message>
        <source>Start WL session</source>
        <translation>Начать сеанс каротажа</translation>
    </message>
    <message>
        <source>System tools</source>
        <translation>Системные инструменты</translation>
    </message>
    <message>
        <source>Test electrodes</source>
        <translation>Проверка электродов</translation>
    </message>
    <message>
        <source>Test settings</source>
        <translation>Проверка настроек</translation>
    </message>
</context>
<context>
    <name>SSettingsDialog</name>
    <message>
        <source>Coefficient of variation [%]:</source>
        <translation>Коэффициент вариации [%]:</translation>
    </message>
    <message>
        <source>KR-7700T</source>
        <translation>KR-7700T</translation>
    </message>
    <message>
        <source>Maximum output power [W]:</source>
        <translation>Макс. выходная мощность [Вт]:</translation>
    </message>
    <message>
        <source>Output voltage [V]:</source>
        <translation>Выходное напряжение [В]:</translation>
    </message>
    <message>
        <source>Pause delay [msec]:</source>
        <translation>Задержка паузы [мс]:</translation>
    </message>
    <message>
        <source>Pause samples:</source>
        <translation>Отсчёты паузы:</translation>
    </message>
    <message>
        <source>Pulse delay [msec]:</source>
        <translation>Задержка импульса [мс]:</translation>
    </message>
    <message>
        <source>Pulse samples:</source>
        <translation>Отсчёты импульса:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset to defaults?</source>
        <translation>Вернуть значения по умолчанию?</translation>
    </message>
    <message>
        <source>Sample rate [Hz]:</source>
        <translation>Частота дискретизации [Гц]:</translation>
    </message>
    <message>
        <source>Self potential samples:</source>
        <translation>Отсчёты ЕП:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Stackings:</source>
        <translation>Накопления:</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Временные параметры</translation>
    </message>
    <message>
        <source>Transmitter and receiver</source>
        <translation>Передатчик и приёмник</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
    </message>
</context>
<context>
    <name>SSettingsWidget</name>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Coefficient of variation [%]:</source>
        <translation>Коэффициент вариации [%]:</translation>
    </message>
    <message>
        <source>KR-7700T</source>
        <translation>KR-7700T</translation>
    </message>
    <message>
        <source>Maximum output power [W]:</source>
        <translation>Макс. выходная мощность [Вт]:</translation>
    </message>
    <message>
        <source>Output voltage [V]:</source>
        <translation>Выходное напряжение [В]:</translation>
    </message>
    <message>
        <source>Pause delay [msec]:</source>
        <translation>Задержка паузы [мс]:</translation>
    </message>
    <message>
        <source>Pause samples:</source>
        <translation>Отсчёты паузы:</translation>
    </message>
    <message>
        <source>Pulse delay [msec]:</source>
        <translation>Задержка импульса [мс]:</translation>
    </message>
    <message>
        <source>Pulse samples:</source>
        <translation>Отсчёты импульса:</translation>
    </message>
    <message>
        <source>Sample rate [Hz]:</source>
        <translation>Частота дискретизации [Гц]:</translation>
    </message>
    <message>
        <source>Self potential samples:</source>
        <translation>Отсчёты ЕП:</translation>
    </message>
    <message>
        <source>Stackings:</source>
        <translation>Накопления:</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Временные параметры</translation>
    </message>
    <message>
        <source>Transmitter and receiver</source>
        <translation>Передатчик и приёмник</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мс</translation>
    </message>
</context>
<context>
    <name>SSignalsWidget</name>
    <message>
        <source>All samples</source>
        <translation>Все отсчёты</translation>
    </message>
    <message>
        <source>IP curve</source>
        <translation>Кривая ВП</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Выходной ток</translation>
    </message>
    <message>
        <source>Output voltage</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <source>Pause samples</source>
        <translation>Отсчёты паузы</translation>
    </message>
    <message>
        <source>Pulse samples</source>
        <translation>Отсчёты импульса</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>канал</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
</context>
<context>
    <name>SSpPlotWidget</name>
    <message>
        <source>Sample</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Self potential</source>
        <translation>Естественное поле</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
</context>
<context>
    <name>SSpProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>SSpSessionCentralWidget</name>
    <message>
        <source>Instrument status</source>
        <translation>Состояние прибора</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>SP session</source>
        <translation>Сеанс ЕП</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SSpSessionWizardCentralWidget</name>
    <message>
        <source>SP schedules</source>
        <translation>Протоколы ЕП</translation>
    </message>
    <message>
        <source>SP sessions</source>
        <translation>Сеансы ЕП</translation>
    </message>
    <message>
        <source>Start or continue SP session</source>
        <translation>Начать или продолжить сеанс ЕП</translation>
    </message>
</context>
<context>
    <name>SSpWidget</name>
    <message>
        <source>Continuously</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>SStatisticsWidget</name>
    <message>
        <source>Absolute chargeability</source>
        <translation>Поляризуемость по модулю</translation>
    </message>
    <message>
        <source>Absolute input voltage</source>
        <translation>Входное напряжение по модулю</translation>
    </message>
    <message>
        <source>Absolute resistivity</source>
        <translation>Кажущееся сопротивление по модулю</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Коэффициент вариации</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Output current</source>
        <translation>Выходной ток</translation>
    </message>
    <message>
        <source>Output power</source>
        <translation>Выходная мощность</translation>
    </message>
    <message>
        <source>Output resistance</source>
        <translation>Сопротивление линии AB</translation>
    </message>
    <message>
        <source>Output voltage</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
</context>
<context>
    <name>SSystemToolsCentralWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Cable integrity test</source>
        <translation>Проверка целостности косы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Заряд</translation>
    </message>
    <message>
        <source>Charge from the external supply</source>
        <translation>Заряжать от внешнего питания</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Инженерные</translation>
    </message>
    <message>
        <source>Hub:</source>
        <translation>Коммутатор:</translation>
    </message>
    <message>
        <source>Receiver polarity test</source>
        <translation>Проверка полярности приёмника</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Supply manager</source>
        <translation>Менеджер питания</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Напряжение питания</translation>
    </message>
    <message>
        <source>System tools</source>
        <translation>Системные инструменты</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Проверка:</translation>
    </message>
</context>
<context>
    <name>STargets</name>
    <message>
        <source>Chargeability</source>
        <translation>Поляризуемость</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Кажущееся сопротивление</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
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
    <name>STestElectrodesCentralWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Коммутатор</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Test electrodes</source>
        <translation>Проверка электродов</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>кОм</translation>
    </message>
</context>
<context>
    <name>STestSettingsCentralWidget</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Test settings</source>
        <translation>Проверка настроек</translation>
    </message>
</context>
<context>
    <name>STestSettingsWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Current: %1, input voltage: %2</source>
        <translation>Ток: %1, входное напряжение: %2</translation>
    </message>
    <message>
        <source>%1 mA</source>
        <translation>%1 мА</translation>
    </message>
    <message>
        <source>not measured</source>
        <comment>the current</comment>
        <translation>не измерен</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 мВ</translation>
    </message>
    <message>
        <source>not measured</source>
        <comment>the voltage</comment>
        <translation>не измерено</translation>
    </message>
</context>
<context>
    <name>STimingPlotWidget</name>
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
    <name>SVesPlotWidget</name>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
</context>
<context>
    <name>SVesSessionCentralWidget</name>
    <message>
        <source>Instrument status</source>
        <translation>Состояние прибора</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>VES session</source>
        <translation>Сеанс ВЭЗ</translation>
    </message>
</context>
<context>
    <name>SVesSessionWizardCentralWidget</name>
    <message>
        <source>Start or continue VES session</source>
        <translation>Начать или продолжить сеанс ВЭЗ</translation>
    </message>
    <message>
        <source>VES schedules</source>
        <translation>Протоколы ВЭЗ</translation>
    </message>
    <message>
        <source>VES sessions</source>
        <translation>Сеансы ВЭЗ</translation>
    </message>
</context>
<context>
    <name>SVesWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Failed to complete the current task</source>
        <translation>Не удалось выполнить текущий шаг</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>This task is already completed, rewrite data?</source>
        <translation>Этот шаг уже выполнен, перезаписать данные?</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
</context>
<context>
    <name>SWlConfiguration1CentralWidget</name>
    <message>
        <source>Electrodes spacing [m]:</source>
        <translation>Шаг электродов [м]:</translation>
    </message>
    <message>
        <source>Electrodes:</source>
        <translation>Электродов:</translation>
    </message>
    <message>
        <source>Initial depth [m]:</source>
        <translation>Начальная глубина [м]:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Well logging</source>
        <translation>Каротаж</translation>
    </message>
</context>
<context>
    <name>SWlConfiguration2CentralWidget</name>
    <message>
        <source>Choose at least one resistivity and IP probe</source>
        <translation>Выберите хотя бы один зонд сопротивления и ВП</translation>
    </message>
    <message>
        <source>Choose at least one self potential probe</source>
        <translation>Выберите хотя бы один зонд ЕП</translation>
    </message>
    <message>
        <source>Choose resistivity and IP, self potential or both</source>
        <translation>Выберите сопротивление и ВП, ЕП или оба</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Resistivity and IP</source>
        <translation>Сопротивление и ВП</translation>
    </message>
    <message>
        <source>Self potential</source>
        <translation>Естественное поле</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Two resistivity and IP probes have the same AM and MN</source>
        <translation>У двух зондов сопротивления и ВП одинаковые AM и MN</translation>
    </message>
    <message>
        <source>Two self potential probes have the same MN</source>
        <translation>У двух зондов ЕП одинаковое MN</translation>
    </message>
    <message>
        <source>Well logging probes</source>
        <translation>Зонды каротажа</translation>
    </message>
</context>
<context>
    <name>SWlSessionCentralWidget</name>
    <message>
        <source>Instrument status</source>
        <translation>Состояние прибора</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>WL session</source>
        <translation>Сеанс каротажа</translation>
    </message>
</context>
<context>
    <name>SWlSessionWizardCentralWidget</name>
    <message>
        <source>Continue WL session</source>
        <translation>Продолжить сеанс каротажа</translation>
    </message>
    <message>
        <source>WL sessions</source>
        <translation>Сеансы каротажа</translation>
    </message>
</context>
<context>
    <name>SWlWidget</name>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>COV</source>
        <translation>КВ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Chargeability</source>
        <translation>Поляризуемость</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Depth [m]:</source>
        <translation>Глубина [м]:</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Measure this depth again?</source>
        <translation>Измерить эту глубину заново?</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Зонд</translation>
    </message>
    <message>
        <source>Pull the cable up by %1 m</source>
        <translation>Поднимите косу на %1 м</translation>
    </message>
    <message>
        <source>Pull the cable up by [m]:</source>
        <translation>Поднять косу на [м]:</translation>
    </message>
    <message>
        <source>Resistivity</source>
        <translation>Кажущееся сопротивление</translation>
    </message>
    <message>
        <source>Session completed</source>
        <translation>Сеанс завершён</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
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
    <message>
        <source>A file name may not begin with a dot, nor hold any of / \ : * ? &quot; &lt; &gt; |, a line break, a control character or a writing direction mark</source>
        <translation>Имя файла не должно начинаться с точки и не должно содержать / \ : * ? &quot; &lt; &gt; |, перевода строки, управляющих символов или знаков направления письма</translation>
    </message>
    <message>
        <source>CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 name devices on some systems, alone or before a dot: choose another name</source>
        <translation>CON, PRN, AUX, NUL, COM1–COM9 и LPT1–LPT9, отдельно или перед точкой, в некоторых системах обозначают устройства: выберите другое имя</translation>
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
    <name>SessionCentralWidget</name>
    <message>
        <source>Save current session?</source>
        <translation>Сохранить текущий сеанс?</translation>
    </message>
</context>
<context>
    <name>SessionWizardCentralWidget</name>
    <message>
        <source>Can not continue %1 instrument session with %2 instrument</source>
        <translation>Нельзя продолжить сеанс прибора %1 прибором %2</translation>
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
        <translation>Сеанс</translation>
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
        <translation>Сеанс</translation>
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
