// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynImportArkusza.h"

#include "Convert.h"
#include "FileDialog.h"
#include "DataSetModel.h"
#include "EditItem.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "LayoutGroup.h"
#include "Paths.h"
#include "RepositoryDelegate.h"
#include "Workbook.h"
#include "WorkbookQuery.h"
#include "uAppInterface.h"
#include "uvynDbTechADO.h"

#include <QComboBox>
#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolButton>

using vyn::widgets::GridColumnSpec;
using vyn::widgets::GridTableView;

namespace {

// Imports a spreadsheet: the user picks a file and a sheet, sees its rows in one grid, and in a
// second grid assigns a sheet column to each column the program expects. Choosing a file connects
// the workbook, selects the sheet, rebuilds the grid's columns and offers their headers as choices
// for the assignment. Assignments can be saved to and loaded from profiles, which are sections of
// an INI file. The importing code then reads them from Mapa and the cells through Wartosc.
const QString kProgram = QStringLiteral("Kolumny w programie");
const QString kExcel = QStringLiteral("Kolumny w Excelu");
const QString kKombo = QStringLiteral("gcExel");
// Index of the binding model's column with the assigned sheet column; column 0 holds the program's
// caption.
constexpr int kKolumnaExcel = 1;

// Why a chosen file gives no sheet to import, as the user reads it.
QString nieczytelny(const QString &sciezka, const QString &powod)
{
    // The message always names the file. An empty reason means the workbook reported no error, so
    // the missing sheet is given as the cause.
    QString tekst = QStringLiteral("Nie można odczytać pliku „%1”.").arg(QFileInfo(sciezka).fileName());
    if (powod.isEmpty())
        return tekst + QStringLiteral(" Plik nie zawiera żadnego arkusza.");
    // A reason that already starts with this phrase is left out, since the message would say the
    // same thing twice.
    if (!powod.startsWith(QLatin1String("Nie można odczytać pliku")))
        tekst += u' ' + powod;
    return tekst;
}

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;

LayoutItem *pozycjaUkladu(const char *nazwa, const QString &podpis, QWidget *kontrolka, bool wypelnia)
{
    auto *e = new LayoutItem(QString::fromLatin1(nazwa), podpis, kontrolka);
    // An empty caption is hidden, so the grids take the full width of their groups.
    e->setCaptionVisible(!podpis.isEmpty());
    e->setFillsVertically(wypelnia);
    return e;
}

// An edit with its button beside it.
LayoutItem *zPrzyciskiem(const char *nazwa, const QString &podpis, QWidget *pole, QWidget *przycisk)
{
    auto *panel = new QWidget;
    auto *uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives all spare width to the edit; the button keeps its own size.
    uklad->addWidget(pole, 1);
    uklad->addWidget(przycisk);
    return pozycjaUkladu(nazwa, podpis, panel, false);
}

template <class T>
T *kontrolka(const char *nazwa, QWidget *rodzic)
{
    auto *k = new T(rodzic);
    k->setObjectName(QLatin1String(nazwa));
    return k;
}

// A small button with its hint and the theme's icon (the style's own where the theme has none).
QToolButton *przycisk(const char *nazwa, const char *podpowiedz, const char *ikona, QStyle::StandardPixmap zastepcza,
                      QWidget *rodzic)
{
    auto *p = kontrolka<QToolButton>(nazwa, rodzic);
    p->setToolTip(QString::fromUtf8(podpowiedz));
    p->setIcon(QIcon::fromTheme(QLatin1String(ikona), p->style()->standardIcon(zastepcza)));
    return p;
}

// A profile name the INI file holds as a section of its own.
bool nazwaProfiluPoprawna(const QString &nazwa)
{
    // Brackets delimit a section header in an INI file and a line break would end it, so a name
    // with any of them could not be read back as the same section.
    static const QString zakazane = QStringLiteral("[]\r\n");
    return !vyn::rtl::Trim(nazwa).isEmpty()
        && std::none_of(nazwa.begin(), nazwa.end(), [](QChar c) { return zakazane.contains(c); });
}

// The width of every sheet column in the grid.
constexpr int kSzerokoscKolumny = 100;

}   // namespace

// The order of the members matters: they are destroyed from the last to the first, so the model
// goes before its data source, the source before the connection and the connection before the
// workbook it points to.
struct TvynImportArkusza::Prywatne
{
    QWidget *rodzic = nullptr;
    QString plikProfili;
    // Its order numbers the binding rows: row i of laczenie belongs to the i-th entry here. Each
    // loop that counts rows alongside this container relies on it.
    TKolumny kolumny;
    vyn::workbook::Workbook skoroszyt;
    TvynDbTechADO polaczenie;
    vyn::rtl::DataSource zrodlo;
    vyn::widgets::DataSetModel arkusz;
    QStandardItemModel laczenie;
    vyn::widgets::EditRepository repozytorium;
    bool wypelnianie = false;   // the profile list is being refilled: no load per change
    // When set, a file that cannot be connected to brings up no message.
    bool cichyBlad = false;
    vyn::rtl::FileDialogRequest wybor;
    // The grids are children of the caller's widget and may be gone before this object, hence
    // guarded pointers for the destructor to test.
    QPointer<GridTableView> siatkaArkusza;
    QPointer<GridTableView> siatkaLaczenia;
};

TvynImportArkusza::TvynImportArkusza(QWidget *rodzic, const QString &plikProfili, const TKolumny &kolumny)
    : QObject(rodzic),
      d(std::make_unique<Prywatne>())
{
    d->rodzic = rodzic;
    d->plikProfili = plikProfili;
    d->kolumny = kolumny;
    d->polaczenie.SetMainConnection(&d->skoroszyt);
    d->polaczenie.Repeat = 1;
    // The chain from query to source to model is wired once, before any file is chosen; later
    // selects run on the connection's query.
    d->zrodlo.setDataSet(d->polaczenie.getQuery());
    d->arkusz.setDataSource(&d->zrodlo);
    d->laczenie.setColumnCount(2);
    d->laczenie.setHorizontalHeaderLabels({kProgram, kExcel});
    d->wybor.parent = rodzic;
    d->wybor.folder = vyn::rtl::documentsFolder();
    d->wybor.filter = vyn::workbook::Workbook::fileFilter();

    edLokalizacja = kontrolka<QLineEdit>("edLokalizacja", rodzic);
    btFile = kontrolka<QPushButton>("btFile", rodzic);
    btFile->setText(QStringLiteral("..."));
    cbArkusz = kontrolka<QComboBox>("cbArkusz", rodzic);
    tvExel = kontrolka<GridTableView>("tvExel", rodzic);
    tvExel->setModel(&d->arkusz);
    tvExel->setCellSelect(false);
    tvExel->setIndicatorVisible(true);
    cbProfil = kontrolka<QComboBox>("cbProfil", rodzic);
    sbUsun = przycisk("sbUsun", "Usuń konfigurację", "edit-delete", QStyle::SP_TrashIcon, rodzic);
    edProfil = kontrolka<QLineEdit>("edProfil", rodzic);
    sbZapisz =
        przycisk("sbZapisz", "Zapisz bieżącą konfigurację", "document-save", QStyle::SP_DialogSaveButton, rodzic);
    tvLaczenie = kontrolka<GridTableView>("tvLaczenie", rodzic);
    d->siatkaArkusza = tvExel;
    d->siatkaLaczenia = tvLaczenie;
    GridColumnSpec program;
    program.name = QStringLiteral("gcImport");
    // The grid columns take the same texts as field names that the model has as header labels, so
    // a label and its field must change together.
    program.field = kProgram;
    program.caption = kProgram;
    program.width = 260;
    GridColumnSpec excel;
    excel.name = kKombo;
    excel.field = kExcel;
    excel.caption = kExcel;
    excel.width = 220;
    // Ties the column to the repository item of the same name created below, whose choices
    // UstawKomboNaGridzie replaces for each sheet.
    excel.repositoryItem = kKombo;
    tvLaczenie->setColumns(std::vector<GridColumnSpec>{program, excel});
    tvLaczenie->setModel(&d->laczenie);
    d->repozytorium.createItem(kKombo, vyn::widgets::EditKind::ComboBox)
        ->changeProperties([](vyn::widgets::EditProperties &p) { p.fixedList = true; });
    vyn::widgets::applyRepository(
        *tvLaczenie, d->repozytorium, [this](const QModelIndex &indeks, const QVariant &wartosc) {
            // An edited cell goes through UstawPowiazanie, which refuses a value that is not among
            // the choices. The displayed row is first turned into the model's row, because the two
            // can differ in a grid.
            return UstawPowiazanie(tvLaczenie->sourceRow(indeks.row()), vyn::rtl::VarToStr(wartosc));
        });
    tvLaczenie->setCellDoubleClickHook(
        [this](int wiersz, int kolumna) { return vyn::widgets::editCell(*tvLaczenie, wiersz, kolumna); });

    connect(btFile, &QPushButton::clicked, this, &TvynImportArkusza::btFileClick);
    // activated comes only from the user's choice, so filling the sheet list in ConnectToExcel
    // does not select the sheet a second time.
    connect(cbArkusz, &QComboBox::activated, this, &TvynImportArkusza::cbArkuszSelect);
    // currentIndexChanged also comes from changes made in code, so the flag holds it back while
    // the list is refilled or an entry is set.
    connect(cbProfil, &QComboBox::currentIndexChanged, this, [this] {
        if (!d->wypelnianie)
            cbProfilChange();
    });
    connect(sbZapisz, &QToolButton::clicked, this, &TvynImportArkusza::sbZapiszClick);
    connect(sbUsun, &QToolButton::clicked, this, &TvynImportArkusza::sbUsunClick);
    odswiezProfile();
}

TvynImportArkusza::~TvynImportArkusza()
{
    // The grids may outlive the models they show.
    for (const QPointer<GridTableView> &siatka : {d->siatkaArkusza, d->siatkaLaczenia})
        if (siatka)
            siatka->setModel(nullptr);
    d->polaczenie.Disconnect();
}

QString TvynImportArkusza::SciezkaProfili() const
{
    // filePath returns an absolute file name unchanged, so the profile file may also lie outside
    // the base folder.
    return QDir(vyn::rtl::baseFolder()).filePath(d->plikProfili);
}

void TvynImportArkusza::UstawWyborPliku(const QString &filtr, const QString &rozszerzenie, const QString &folder)
{
    // Replaces the constructor's defaults as a whole, the folder included; it counts from the next
    // opening of the dialog.
    d->wybor.filter = filtr;
    d->wybor.defaultSuffix = rozszerzenie;
    d->wybor.folder = folder;
}

void TvynImportArkusza::UstawCichyBladPliku(bool cichy)
{
    d->cichyBlad = cichy;
}

// Puts the file and sheet rows in the header group, and the sheet contents and the configuration
// in the main group with equal stretch. The configuration group is returned so that the caller can
// add items of its own to it.
LayoutGroup *TvynImportArkusza::Uloz(LayoutGroup *naglowek, LayoutGroup *grupa)
{
    naglowek->addItem(zPrzyciskiem("lciLokalizacja", QStringLiteral("Lokalizacja pliku"), edLokalizacja, btFile));
    naglowek->addItem(pozycjaUkladu("lciArkusz", QStringLiteral("Arkusz"), cbArkusz, false));

    auto *zawartosc = new LayoutGroup(QStringLiteral("lcgZawartosc"), LayoutGroup::Vertical);
    zawartosc->setCaption(QStringLiteral("Zawartość arkusza kalkulacyjnego"));
    zawartosc->addItem(pozycjaUkladu("lciExel", QString(), tvExel, true), 1);
    grupa->addItem(zawartosc, 1);

    auto *konfiguracja = new LayoutGroup(QStringLiteral("lcgKonfiguracja"), LayoutGroup::Vertical);
    konfiguracja->setCaption(QStringLiteral("Konfiguracja importu"));
    konfiguracja->addItem(zPrzyciskiem("lciProfil", QStringLiteral("Wczytaj"), cbProfil, sbUsun));
    konfiguracja->addItem(pozycjaUkladu("lciLaczenie", QString(), tvLaczenie, true), 1);
    konfiguracja->addItem(zPrzyciskiem("lciZapisz", QStringLiteral("Zapisz jako"), edProfil, sbZapisz));
    grupa->addItem(konfiguracja, 1);
    return konfiguracja;
}

// ---- file and sheet ----------------------------------------------------------------------------

void TvynImportArkusza::btFileClick()
{
    const QString sciezka = vyn::rtl::fileDialog(d->wybor);
    // A cancelled dialog returns an empty path and leaves the file, sheet and assignments as they
    // were.
    if (sciezka.isEmpty())
        return;
    edLokalizacja->setText(sciezka);
    if (!QFileInfo(sciezka).isFile()) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie wskazano pliku do importu lub wskazany plik nie istnieje."),
                       vynKmn::kmnInformacja);
        return;
    }
    if (!ConnectToExcel(sciezka)) {
        if (d->cichyBlad)
            return;
        // Nothing of an earlier file stays to be imported under the new file's name.
        UtworzNoweKolumny();
        // The binding rows are removed altogether here, so ZapiszProfilImportu and
        // ZmienProfilImportu return at once until a file has been read.
        UsunRekordy();
        WyczyscPolaczenia();
        Q_EMIT maRekordy(false);
        if (AppIF)
            AppIF->Kom(nieczytelny(sciezka, d->skoroszyt.errorString()), vynKmn::kmnInformacja);
        return;
    }
    // The order counts: the choices are taken from the new grid columns, and the binding rows are
    // made anew before the profile selection is handled.
    UtworzNoweKolumny();
    UstawKomboNaGridzie();
    UsunRekordy();
    DodajRekordyDoGrida();
    wybierzProfil(0);
    edProfil->clear();
}

// True only when the workbook opens, has at least one sheet and the select on the first one
// returns a positive result. The sheet list is emptied before connecting, so after a failed
// connection no sheets of the earlier file are offered.
bool TvynImportArkusza::ConnectToExcel(const QString &sciezka)
{
    d->polaczenie.Disconnect();
    d->polaczenie.Path = sciezka;
    cbArkusz->clear();
    // Connect reports success as 0.
    if (d->polaczenie.Connect() != 0)
        return false;
    for (const QString &nazwa : d->skoroszyt.sheetNames())
        cbArkusz->addItem(nazwa + u'$');
    if (cbArkusz->count() == 0)
        return false;
    cbArkusz->setCurrentIndex(0);
    return d->polaczenie.SelSql(QStringLiteral("SELECT * FROM [") + cbArkusz->currentText() + u']', false) > 0;
}

// The binding rows stay, as the program's columns do not depend on the sheet; ZmienArkusz clears
// only what was assigned to them. The choices follow after it because they come from the new
// columns.
void TvynImportArkusza::cbArkuszSelect()
{
    ZmienArkusz();
    UstawKomboNaGridzie();
    tvExel->setFocus();
    wybierzProfil(0);
    edProfil->clear();
}

void TvynImportArkusza::ZmienArkusz()
{
    // The old result is closed first, so a select that is skipped or fails does not leave the
    // previous sheet's columns to be built again.
    d->polaczenie.getQuery()->close();
    const bool otwarty = d->skoroszyt.isOpen()
        && d->polaczenie.SelSql(QStringLiteral("SELECT * FROM [") + cbArkusz->currentText() + u']', false) > 0;
    UtworzNoweKolumny();
    WyczyscPolaczenia();
    // Reported after the columns are rebuilt, because UtworzNoweKolumny sends its own signal and
    // the last one has to be false here.
    if (!otwarty)
        Q_EMIT maRekordy(false);
}

// Builds one grid column per field of the current query, none if it has no fields, and reports
// through maRekordy whether there are rows to import.
void TvynImportArkusza::UtworzNoweKolumny()
{
    tvExel->beginUpdate();
    std::vector<GridColumnSpec> kolumny;
    const vyn::workbook::WorkbookQuery *zapytanie = d->polaczenie.getQuery();
    for (int c = 0; c < zapytanie->fieldCount(); ++c) {
        GridColumnSpec s;
        // Name, field and caption are all the sheet's header. The choices are taken from the
        // captions and Wartosc looks up field names, so the three must stay equal.
        s.name = s.field = s.caption = zapytanie->fieldDef(c).name;
        s.width = kSzerokoscKolumny;
        kolumny.push_back(s);
    }
    tvExel->setColumns(kolumny);
    tvExel->endUpdate();
    Q_EMIT maRekordy(LiczbaRekordow() > 0);
}

void TvynImportArkusza::UstawKomboNaGridzie()
{
    // The widths come with the columns: one resize per column moves every filter editor of a
    // sheet thousands of columns wide.
    QStringList naglowki;
    // Reads the headers from the grid, so UtworzNoweKolumny has to run first.
    for (int c = 0; c < tvExel->columnCount(); ++c)
        naglowki << tvExel->column(c).caption;
    vyn::widgets::EditItemPtr kombo = d->repozytorium.item(kKombo);
    kombo->changeProperties([&naglowki](vyn::widgets::EditProperties &p) {
        // The choices of the earlier sheet go, but values already in the binding rows are not
        // touched; both callers clear or rebuild those rows themselves.
        p.choices.clear();
        p.choices.push_back({QVariant(QStringLiteral("")), QString()});
        for (const QString &n : std::as_const(naglowki))
            p.choices.push_back({QVariant(n), n});
    });
}

// ---- the binding grid --------------------------------------------------------------------------

void TvynImportArkusza::UsunRekordy()
{
    // setRowCount keeps the columns and header labels, which clear() on the model would remove as
    // well.
    d->laczenie.setRowCount(0);
}

void TvynImportArkusza::DodajRekordyDoGrida()
{
    for (const auto &[klucz, podpis] : d->kolumny) {
        Q_UNUSED(klucz);
        // One row per program column, in the container's order, with no sheet column assigned yet.
        d->laczenie.appendRow({new QStandardItem(podpis), new QStandardItem(QString())});
    }
}

void TvynImportArkusza::WyczyscPolaczenia()
{
    for (int r = 0; r < d->laczenie.rowCount(); ++r)
        d->laczenie.setData(d->laczenie.index(r, kKolumnaExcel), QString());
}

bool TvynImportArkusza::SprawdzPolaczenia() const
{
    // Looks at the first program column only: true once that one is assigned, whatever the other
    // rows hold.
    return d->laczenie.rowCount() > 0 && !Powiazanie(0).isEmpty();
}

// Gives every program column an entry with an empty value, so a key is present in Mapa even when
// nothing is assigned to it. It has to run before UzupelnijMape, which leaves old values standing.
void TvynImportArkusza::WyczyscWartosciWMapie()
{
    Mapa.clear();
    for (const auto &[klucz, podpis] : d->kolumny) {
        Q_UNUSED(podpis);
        Mapa[klucz] = QString();
    }
}

void TvynImportArkusza::UzupelnijMape()
{
    int i = 0;
    for (const auto &[klucz, podpis] : d->kolumny) {
        Q_UNUSED(podpis);
        // The row number advances for unassigned rows too, or the later keys would take their
        // neighbours' columns. With only the second row set to "Nazwa", only the second key gets
        // "Nazwa".
        const QString wartosc = Powiazanie(i++);
        if (!wartosc.isEmpty())
            Mapa[klucz] = wartosc;
    }
}

int TvynImportArkusza::LiczbaWierszyPowiazan() const
{
    return d->laczenie.rowCount();
}

QString TvynImportArkusza::Powiazanie(int wiersz) const
{
    // A row outside the model gives an invalid index, for which the model returns no data, so the
    // result is an empty string.
    return d->laczenie.data(d->laczenie.index(wiersz, kKolumnaExcel)).toString();
}

bool TvynImportArkusza::UstawPowiazanie(int wiersz, const QString &kolumna)
{
    // Accepts only an existing row and a column among the current sheet's choices; anything else
    // returns false and leaves the row unchanged.
    if (wiersz < 0 || wiersz >= d->laczenie.rowCount() || !PozycjeKomba().contains(kolumna))
        return false;
    return d->laczenie.setData(d->laczenie.index(wiersz, kKolumnaExcel), kolumna);
}

QStringList TvynImportArkusza::PozycjeKomba() const
{
    QStringList pozycje;
    for (const vyn::widgets::EditChoice &c : d->repozytorium.item(kKombo)->properties().choices)
        pozycje << c.value.toString();
    return pozycje;
}

int TvynImportArkusza::LiczbaRekordow() const
{
    const vyn::workbook::WorkbookQuery *zapytanie = d->polaczenie.getQuery();
    // Without an active query there are no rows; UtworzNoweKolumny relies on this 0 to report that
    // nothing can be imported.
    return zapytanie->isActive() ? zapytanie->recordCount() : 0;
}

QString TvynImportArkusza::Wartosc(int wiersz, const QString &kolumna) const
{
    const vyn::workbook::WorkbookQuery *zapytanie = d->polaczenie.getQuery();
    // The column of exactly that header: headers may differ in letter case only.
    const int c = int(zapytanie->fieldNames().indexOf(kolumna));
    // A header that is not in the sheet gives an empty string, the same as an empty cell.
    return c < 0 ? QString() : zapytanie->text(wiersz, c);
}

// ---- profiles ----------------------------------------------------------------------------------

void TvynImportArkusza::ControlsDep(int n)
{
    // 0 saves, 1 loads and 2 deletes a profile; other numbers do nothing. The name edit is set
    // after the action, since saving reads the name from it and both saving and deleting move the
    // selection.
    switch (n) {
    case 0:
        ZapiszProfilImportu();
        edProfil->setText(cbProfil->currentText());
        break;
    case 1:
        ZmienProfilImportu();
        edProfil->setText(cbProfil->currentText());
        break;
    case 2:
        UsunProfilImportu();
        edProfil->clear();
        break;
    default: break;
    }
}

void TvynImportArkusza::ZapiszProfilImportu()
{
    const QString nazwa = edProfil->text();
    // Nothing is written for a name that cannot be a section, or before a file has supplied the
    // binding rows.
    if (!nazwaProfiluPoprawna(nazwa) || d->laczenie.rowCount() == 0)
        return;
    vyn::rtl::IniFile ini(SciezkaProfili());
    // Collects the writes in memory, so the file is written once by UpdateFile and not for each
    // key.
    ini.setAutoSave(false);
    int i = 0;
    for (const auto &[klucz, podpis] : d->kolumny) {
        Q_UNUSED(podpis);
        // Unassigned rows are written as well, so saving over an existing profile also removes
        // assignments it had before.
        ini.WriteString(nazwa, klucz, Powiazanie(i++));
    }
    ini.UpdateFile();
    odswiezProfile();
    // The list was just reread, so the profile has to be found anew. MatchFixedString ignores
    // letter case and so also finds a section first stored with different capitals; if nothing is
    // found, -1 becomes 0, the blank entry.
    const int indeks = cbProfil->findText(nazwa, Qt::MatchFixedString);
    wybierzProfil(std::max(indeks, 0));
}

void TvynImportArkusza::ZmienProfilImportu()
{
    if (d->laczenie.rowCount() == 0)
        return;
    const vyn::rtl::IniFile ini(SciezkaProfili());
    // The choices are fetched once before the loop, because PozycjeKomba builds a new list on each
    // call and a sheet can have thousands of columns.
    const QStringList pozycje = PozycjeKomba();
    const QString profil = cbProfil->currentText();
    tvLaczenie->beginUpdate();
    int i = 0;
    for (const auto &[klucz, podpis] : d->kolumny) {
        Q_UNUSED(podpis);
        const QString wartosc = ini.ReadString(profil, klucz, QString());
        // A profile may come from another sheet. A stored column that the current sheet lacks is
        // cleared, so a row never points to a header that Wartosc could not find.
        d->laczenie.setData(d->laczenie.index(i++, kKolumnaExcel), pozycje.contains(wartosc) ? wartosc : QString());
    }
    tvLaczenie->endUpdate();
}

void TvynImportArkusza::UsunProfilImportu()
{
    const int indeks = cbProfil->currentIndex();
    if (indeks < 0)
        return;
    vyn::rtl::IniFile ini(SciezkaProfili());
    // The section name comes from the current entry, so it has to be read before that entry is
    // removed.
    ini.EraseSection(cbProfil->currentText());
    // Removing the current entry moves the selection to a neighbour, and without the flag that
    // profile would be loaded for a moment.
    d->wypelnianie = true;
    cbProfil->removeItem(indeks);
    d->wypelnianie = false;
    wybierzProfil(0);
}

void TvynImportArkusza::odswiezProfile()
{
    d->wypelnianie = true;
    cbProfil->clear();
    cbProfil->addItems(vyn::rtl::IniFile(SciezkaProfili()).ReadSections());
    // The blank entry goes in front of the profiles, so index 0 stands for no profile in each call
    // of wybierzProfil(0).
    cbProfil->insertItem(0, QString());
    d->wypelnianie = false;
}

// Holds back the signal and calls the handler itself, so it runs exactly once, also when the index
// is already the current one and Qt would send no signal. Reselecting entry 0 after a new file
// depends on this.
void TvynImportArkusza::wybierzProfil(int indeks)
{
    d->wypelnianie = true;
    cbProfil->setCurrentIndex(indeks);
    d->wypelnianie = false;
    cbProfilChange();
}
