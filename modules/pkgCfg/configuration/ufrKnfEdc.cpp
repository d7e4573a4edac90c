// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKnfEdc.h"
#include "ufrKnfEdcPola.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Convert.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "FileDialog.h"
#include "LayoutGroup.h"
#include "NavBar.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppConst.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCfgSloty.h"
#include "uKnfReguly.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uCtcSloty.h"
#include "uUstawieniaSmtp.h"
#include "uvynDbControls2.h"
#include "uvynDbTechIBC.h"
#include "uvynFormularz.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QButtonGroup>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace w = vyn::widgets;

using namespace knfedc;

namespace {


// Builds the global configuration form from a table of settings, then loads, checks and saves what
// it holds. Each table row gives an editor (utworz), a place in a numbered panel (zbudujPanel) and
// a binding (wiazanie), all tied together by the column name, which is also the key of m_edytory.
// The constructor makes the editors and panels first, PrzypiszKontrolki then binds them, and
// AfterCreate and BeforeShow bring the dependent controls into line with the values. On
// confirming, Zatwierdz writes the retail price list before the base saves the row, and
// WczytajWartosci adjusts the passwords on their way out. The logo, the rates update and the SMTP
// test run from their own buttons and bypass that path.
const char *const kKodyTransakcji[] = {"11", "12", "13", "15", "21", "22", "23", "31",
                                       "32", "33", "34", "41", "51", "70", "80", "90"};
// The passwords stored enciphered under SMTP_PASS_KEY and shown deciphered.
const char *const kHaslaJawneWPolu[] = {"MYSQL_PASSWORD", "HOL_HASLO"};
// Stands in as the description of a setting whose table row has a null opis.
const QString kOpis = QStringLiteral("opis...");
// SQL text shown for a price list in both combos: KOD "A", WLT_KOD "PLN" and BRUTTO_ "B" read "A (
// PLN B )". In SQL a null in one of the three columns makes the whole text null.
const QString kCennik = QStringLiteral("KOD || ' ( ' || WLT_KOD || ' ' || BRUTTO_ || ' )' ");
// The filter only narrows the dialog's list. Whether a chosen file is accepted is decided in
// btDodajClick, by decoding it.
const QString kFiltrLogo =
    QStringLiteral("Wszystkie pliki (*.bmp *.jpg *.jpeg *.png *.ico *.wmf *.emf);;Bitmapa BMP (*.bmp);;"
                   "Plik JPG (*.jpg *.jpeg);;Plik PNG (*.png);;Ikona ICO (*.ico);;Plik WMF (*.wmf);;Plik EMF (*.emf)");
// These numbers must agree with the panel numbers in the settings table and in Panele(), since
// zbudujPanel compares them to decide which panel gets hand-built controls.
constexpr int kPanelStartowy = 6;
constexpr int kPanelPoczty = 7;
constexpr int kPanelDrukowania = 10;
constexpr int kPanelPracownikow = 8;
constexpr int kPanelSzybkiejSprzedazy = 5;

// The table's texts are UTF-8 because they carry Polish letters, so a Latin-1 conversion would
// garble them. A null pointer gives an empty string.
QString tekst(const char *s)
{
    return QString::fromUtf8(s);
}

// Both the deciphering in AfterCreate and the enciphering in WczytajWartosci take the key from
// here. If the two used different keys, a stored password would not come back readable.
QString klucz()
{
    return AppConst ? AppConst->Const(QStringLiteral("SMTP_PASS_KEY")) : QString();
}

// Turns a textual identifier such as "MI_KNT" into the number used to look up views, tables and
// logic objects. The result is 0 while the application interface is not available.
int indeks(const char *identyfikator)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(QLatin1String(identyfikator)) : 0;
}

// Makes the editor for one setting, named "ed" plus the column, so OPAKOWANIA becomes
// "edOPAKOWANIA". The class chosen for each kind must match the static_cast for that kind in
// wiazanie; change the two switches together.
w::EditorWidget *utworz(const Pole &p)
{
    const QString nazwa = QStringLiteral("ed") + QLatin1String(p.kolumna);
    const QString podpis = tekst(p.etykieta);
    switch (p.rodzaj) {
    case Rodzaj::Flaga:
        // The caption goes into the check box itself, which is why zbudujPanel adds a flag's row
        // without a label.
        return vyn::views::Edytor<w::CheckBoxEdit>(
            nazwa, w::EditKind::CheckBox, [&](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = podpis; });
    case Rodzaj::Opcje:
        return vyn::views::Edytor<w::RadioGroupEdit>(nazwa, w::EditKind::RadioGroup, [&](w::EditProperties &e) {
            // An option's value is its position in the table: the third option has the value 2.
            // Reordering the options therefore changes what an already stored number means.
            for (std::size_t i = 0; i < p.opcje.size(); ++i)
                e.choices.push_back(w::EditChoice{int(i), tekst(p.opcje[i]), -1});
        });
    case Rodzaj::Haslo:
        return vyn::views::Edytor<w::TextEdit>(nazwa, w::EditKind::Text,
                                               [](w::EditProperties &e) { e.password = true; });
    case Rodzaj::Liczba: return vyn::views::Kalkulator(nazwa, "cxerIlosc");
    case Rodzaj::Calkowita:
        return vyn::views::Edytor<w::CalcEdit>(nazwa, w::EditKind::Calc,
                                               [](w::EditProperties &e) { e.decimalPlaces = 0; });
    case Rodzaj::Kwota: return vyn::views::Kalkulator(nazwa, "cxerFrKwota");
    case Rodzaj::Procent: return vyn::views::Kalkulator(nazwa, "cxerProcent");
    case Rodzaj::Data: return vyn::views::Edytor<w::DateEdit>(nazwa, w::EditKind::Date);
    case Rodzaj::Czas: return vyn::views::Edytor<w::TimeEdit>(nazwa, w::EditKind::Time);
    case Rodzaj::KodTransakcji:
        // The code serves as both value and caption, so it is handled as text and not as a
        // position in the list.
        return vyn::views::Edytor<w::ComboBoxEdit>(nazwa, w::EditKind::ComboBox, [](w::EditProperties &e) {
            e.fixedList = true;
            for (const char *kod : kKodyTransakcji)
                e.choices.push_back(w::EditChoice{QString::fromLatin1(kod), QString::fromLatin1(kod), -1});
        });
    // Left empty here; PrzypiszKontrolki gives its binding the view that supplies the price lists.
    case Rodzaj::Cennik: return vyn::views::Edytor<w::ComboBoxEdit>(nazwa, w::EditKind::ComboBox);
    // Plain texts and parcel numbers share the text editor made after the switch. They differ only
    // in how zbudujPanel lays out their rows.
    case Rodzaj::Tekst:
    case Rodzaj::NumerPaczki: break;
    }
    return vyn::views::Edytor<w::TextEdit>(nazwa, w::EditKind::Text);
}

// The binding of the setting's editor with its default.
TvynDbControl2 *wiazanie(const Pole &p, w::EditorWidget *e)
{
    const QString d = tekst(p.domyslna);
    switch (p.rodzaj) {
    case Rodzaj::Flaga:
        // Only the text "1" makes the box ticked by default; "0", an empty text or anything else
        // leaves it clear.
        return new TvynDbControl2(static_cast<w::CheckBoxEdit *>(e), &TAppInterface::CheckBoxStd, d == u"1");
    // The default is an option's position. Text that is not a number converts to 0, the first
    // option.
    case Rodzaj::Opcje: return new TvynDbControl2(static_cast<w::RadioGroupEdit *>(e), d.toInt());
    case Rodzaj::Liczba:
    case Rodzaj::Calkowita:
    case Rodzaj::Kwota:
    case Rodzaj::Procent: return new TvynDbControl2(static_cast<w::CalcEdit *>(e), d, 0);
    // The table's default is not used for dates: the binding gets the same null marker that
    // btnUsunClick writes to clear the logo.
    case Rodzaj::Data: return new TvynDbControl2(static_cast<w::DateEdit *>(e), QStringLiteral("_@NULL"));
    case Rodzaj::Czas:
        // A default such as "08:30" is joined to today's date to form the date and time passed
        // here. Text that does not fit HH:mm gives an invalid time, which QDateTime turns into
        // midnight.
        return new TvynDbControl2(static_cast<w::TimeEdit *>(e), QString(),
                                  QDateTime(QDate::currentDate(), QTime::fromString(d, QStringLiteral("HH:mm"))));
    case Rodzaj::KodTransakcji: return new TvynDbControl2(static_cast<w::ComboBoxEdit *>(e), d, false);
    // PrzypiszKontrolki casts the result for this kind back to TvynComboBoxId2, so this case must
    // keep returning that class.
    case Rodzaj::Cennik: return new TvynComboBoxId2(static_cast<w::ComboBoxEdit *>(e), d, false);
    case Rodzaj::Tekst:
    case Rodzaj::NumerPaczki:
    // Passwords are bound as ordinary text. Enciphering is not the binding's work but that of
    // AfterCreate and WczytajWartosci.
    case Rodzaj::Haslo: break;
    }
    return new TvynDbControl2(static_cast<w::TextEdit *>(e), d, 0);
}

// The name fields of the variables and the extra machine field captions: generated columns.

// A field between the texts before and after it ("" none), left-aligned in its row.
QWidget *wierszWOpisach(const QString &przed, QWidget *pole, const QString &po)
{
    auto *wiersz = new QWidget;
    auto *h = new QHBoxLayout(wiersz);
    h->setContentsMargins(0, 0, 0, 0);
    if (!przed.isEmpty())
        h->addWidget(new QLabel(przed));
    h->addWidget(pole);
    h->addWidget(new QLabel(po));
    h->addStretch(1);
    return wiersz;
}

// A row of the variables' panel: the name (or its header) and the description, as wide as in the
// variables' own form.
QWidget *wierszZmiennej(QWidget *nazwa, QWidget *opis)
{
    // Header and variables are separate row widgets with no common grid, so only equal fixed
    // widths keep their columns in line.
    nazwa->setFixedWidth(60);
    opis->setFixedWidth(298);
    auto *wiersz = new QWidget;
    auto *h = new QHBoxLayout(wiersz);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(nazwa);
    h->addWidget(opis);
    h->addStretch(1);
    return wiersz;
}

// A missing editor counts as not ticked, so callers may pass the result of Edytor without testing
// it.
bool zaznaczony(const w::EditorWidget *e)
{
    return e && e->value().toBool();
}

}   // namespace

TfrKnfEdc::TfrKnfEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKnfEdc"));
    // Must follow the base constructor, whose lcgMainControls receives the layout, and come before
    // PrzypiszKontrolki, which looks up every editor with at() and would throw if one were
    // missing.
    zbudujUklad();
    stxTytul->setText(QStringLiteral(" · KONFIGURACJA GLOBALNA SYSTEMU · "));
    stxTytul->adjustSize();
}

// Defined here and not in the header because the unique_ptr member needs the complete
// TvynComboBoxId2 to destroy it, and the header only declares that class.
TfrKnfEdc::~TfrKnfEdc() = default;

void TfrKnfEdc::zbudujUklad()
{
    // All editors are made before the first panel, because the row of a variable also takes its
    // _OPIS editor, which is a separate entry in the table.
    for (const Pole &p : WszystkiePola())
        m_edytory[QLatin1String(p.kolumna)] = utworz(p);

    auto *obszar = new QWidget;
    obszar->setObjectName(QStringLiteral("pnlKnf"));
    auto *poziomo = new QHBoxLayout(obszar);
    poziomo->setContentsMargins(0, 0, 0, 0);
    nbKnf = new w::NavBar(obszar);
    nbKnf->setObjectName(QStringLiteral("nbKnf"));
    nbKnf->setFixedWidth(180);
    poziomo->addWidget(nbKnf);
    auto *panele = new QWidget(obszar);
    auto *pionowo = new QVBoxLayout(panele);
    pionowo->setContentsMargins(0, 0, 0, 0);
    // The panels lie one under another in the same column. Hidden widgets take no room in a
    // layout, so the one PokazPanel leaves visible moves to the top.
    for (const auto &[n, podpis] : Panele()) {
        QWidget *panel = zbudujPanel(n);
        pionowo->addWidget(panel);
    }
    pionowo->addStretch(1);
    // Room for the tallest panel: one shown at a time, none squeezed.
    int wysokosc = 0;
    // Hints of 300, 520 and 410 give a minimum height of 520, so switching panels does not change
    // the space needed.
    for (const auto &[n, panel] : m_panele)
        wysokosc = std::max(wysokosc, panel->sizeHint().height());
    panele->setMinimumHeight(wysokosc);
    poziomo->addWidget(panele, 1);
    lcgMainControls->addItem(obszar, 1);

    {
        w::NavBar::UpdateBlock blok(*nbKnf);
        for (const GrupaNawigacji &g : Nawigacja()) {
            const int grupa = nbKnf->addGroup(QLatin1String(g.nazwa), tekst(g.podpis));
            for (const auto &[podpis, panel] : g.pozycje) {
                // The panel number travels as the item's tag, and nbKnfLinkClick reads it back to
                // choose the panel. Item positions may therefore change freely, but the tag must
                // stay a valid panel number.
                const int pozycja =
                    nbKnf->addItem(QStringLiteral("nbi") + QString::number(panel), tekst(podpis), panel);
                nbKnf->addLink(grupa, pozycja);
            }
            // Comparing with a string_view compares the characters and not the addresses. Just the
            // nbgMagazyn group starts expanded.
            nbKnf->setGroupExpanded(grupa, g.nazwa == std::string_view("nbgMagazyn"));
        }
    }
    connect(nbKnf, &w::NavBar::linkClicked, this, &TfrKnfEdc::nbKnfLinkClick);
    // Edytor gives null for a column the table does not have, in which case the dependent
    // behaviour is simply not connected.
    if (w::EditorWidget *e = Edytor(QStringLiteral("PLJ_AKTYWNY")))
        connect(e, &w::EditorWidget::valueChanged, this, &TfrKnfEdc::ckPlj_AktywnyClick);
    if (w::EditorWidget *e = Edytor(QStringLiteral("PLJ_KARTY_WYMAGANE")))
        connect(e, &w::EditorWidget::valueChanged, this, &TfrKnfEdc::ckPlj_Karty_WymaganeClick);
    if (w::EditorWidget *e = Edytor(QStringLiteral("OPAKOWANIA")))
        connect(e, &w::EditorWidget::valueChanged, this, &TfrKnfEdc::ckOpakowaniaClick);
}

// Fills one panel by walking the table in order, so the order of the table is the order of the
// rows, and a group appears where its first field does. The editors must already be in m_edytory.
QWidget *TfrKnfEdc::zbudujPanel(int numer)
{
    auto *panel = new QGroupBox(PodpisPanelu(numer));
    panel->setObjectName(QStringLiteral("pnl") + QString::number(numer));
    auto *uklad = new QVBoxLayout(panel);
    std::map<QString, QFormLayout *> grupy;
    QFormLayout *bezGrupy = nullptr;
    // Returns the form layout of a group, creating it on first use. It is a std::function and not
    // a plain auto lambda because it calls itself for the nested "plj/" groups.
    const std::function<QFormLayout *(const char *)> formularz = [&](const char *grupa) -> QFormLayout * {
        const QString nazwa = tekst(grupa);
        if (nazwa.isEmpty()) {
            // Fields with no group share one unframed form, even when grouped fields stand between
            // them in the table.
            if (!bezGrupy) {
                bezGrupy = new QFormLayout;
                uklad->addLayout(bezGrupy);
            }
            return bezGrupy;
        }
        if (auto it = grupy.find(nazwa); it != grupy.end())
            return it->second;
        QWidget *ramka = nullptr;
        if (nazwa.startsWith(QLatin1String("plj/"))) {
            // A headed group inside the loyalty group, enabled with it.
            formularz("plj");
            // mid(4) cuts off the "plj/" prefix, so "plj/Karty" is headed "Karty". With grPlj as
            // its parent, the group is greyed out whenever grPlj is disabled.
            auto *naglowek = new QGroupBox(nazwa.mid(4), grPlj);
            naglowek->setObjectName(QStringLiteral("gr") + QString::number(numer) + u'_'
                                    + QString::number(grupy.size()));
            auto *f = new QFormLayout(naglowek);
            grupy.at(QStringLiteral("plj"))->addRow(naglowek);
            return grupy[nazwa] = f;
        }
        if (nazwa == u"plj" || nazwa == u"zm") {
            // "plj" and "zm" are internal keys and not captions, so these groups get a plain
            // widget without a title.
            ramka = new QWidget(panel);
            if (nazwa == u"plj")
                grPlj = ramka;
        } else {
            // For other groups the key itself is the visible title, so renaming one in the table
            // changes the screen too.
            ramka = new QGroupBox(nazwa, panel);
        }
        // The number is the count of groups made so far in this panel: the third one in panel 8 is
        // "gr8_2".
        ramka->setObjectName(QStringLiteral("gr") + QString::number(numer) + u'_' + QString::number(grupy.size()));
        auto *f = new QFormLayout(ramka);
        if (nazwa == u"zm")
            f->addRow(
                wierszZmiennej(new QLabel(QStringLiteral("  Zmienna   ")), new QLabel(QStringLiteral("  Opis   "))));
        uklad->addWidget(ramka);
        return grupy[nazwa] = f;
    };
    const std::vector<Pole> &wszystkie = WszystkiePola();
    for (std::size_t i = 0; i < wszystkie.size(); ++i) {
        const Pole &p = wszystkie[i];
        if (p.panel != numer)
            continue;
        QFormLayout *f = formularz(p.grupa);
        w::EditorWidget *e = m_edytory.at(QLatin1String(p.kolumna));
        if (p.grupa == std::string_view("zm")) {
            // A variable's row: the name and its description side by side.
            if (QLatin1String(p.kolumna).endsWith(QLatin1String("_OPIS")))
                continue;
            // ZM3 is paired with ZM3_OPIS. A variable without its description column would make
            // at() throw while the form is being built.
            f->addRow(wierszZmiennej(e, m_edytory.at(QLatin1String(p.kolumna) + QStringLiteral("_OPIS"))));
        } else if (p.rodzaj == Rodzaj::Flaga) {
            f->addRow(e);
        } else if (p.rodzaj == Rodzaj::NumerPaczki) {
            // Wide enough for all of the number's digits.
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(p.max, u'0')) + 24);
            f->addRow(tekst(p.etykieta),
                      wierszWOpisach(QStringLiteral("(00)"), e, QStringLiteral("(cyfra kontrolna)")));
        } else if (const QStringList czesci = tekst(p.etykieta).split(QStringLiteral(" … ")); czesci.size() == 2) {
            // A caption around its field: "Wyloguj kasjera po okresie bezczynności" [ ] "min".
            f->addRow(czesci[0], wierszWOpisach(QString(), e, czesci[1]));
        } else {
            // Reached by captions that do not split into exactly two parts, so one with no
            // separator, or with two of them, is shown whole as the label.
            f->addRow(tekst(p.etykieta), e);
        }
    }
    // The hand-built parts come after the table's rows and before the closing stretch, so they
    // join the panel's content and do not sink to its bottom edge.
    if (numer == kPanelPoczty)
        zbudujPoczte(panel);
    else if (numer == kPanelDrukowania)
        zbudujDrukowanie(panel);
    else if (numer == kPanelPracownikow)
        zbudujAktualizacje(panel);
    else if (numer == kPanelSzybkiejSprzedazy)
        zbudujCennikDetaliczny(uklad);
    uklad->addStretch(1);
    // PokazPanel and WidocznyPanel work from this map; a panel not entered here could be neither
    // shown nor hidden.
    m_panele[numer] = panel;
    return panel;
}

// Makes just the combo. It is not in m_edytory, so the loop in PrzypiszKontrolki does not bind it
// to the configuration row; czytajCennikDetaliczny gives it a binding of its own.
void TfrKnfEdc::zbudujCennikDetaliczny(QVBoxLayout *uklad)
{
    cbCennikDetaliczny =
        vyn::views::Edytor<w::ComboBoxEdit>(QStringLiteral("cbCennik_Detaliczny"), w::EditKind::ComboBox);
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Cennik klienta detalicznego"), cbCennikDetaliczny);
    uklad->addLayout(f);
}

void TfrKnfEdc::czytajCennikDetaliczny()
{
    // Without the view no binding is made, and zapiszCennikDetaliczny then treats the choice as 0
    // and writes nothing.
    TvynView *cenniki = AppIF ? AppIF->Views.Val(indeks("MI_CNN")) : nullptr;
    if (!cenniki)
        return;
    m_cennikDetaliczny = std::make_unique<TvynComboBoxId2>(cbCennikDetaliczny, QStringLiteral("0"), false);
    // A list the combo does not offer reads as none (0), so confirming writes nothing in its place.
    m_cennikDetaliczny->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    m_cennikDetaliczny->SetView(cenniki, kCennik, QString(), QString());
    // Read here, written only through the contractors' logic, which decides who may change it.
    const int detal = AppLog::System(QStringLiteral("KNT_DETAL"));
    QString cennik;
    // With no retail customer set, or no contractors' table, cennik stays empty and converts to 0,
    // which the combo shows as its blank first position.
    if (TvynTable *kontrahenci = AppIF->Tables.Val(indeks("MI_KNT")); kontrahenci && detal > 0)
        kontrahenci->SelectFieldPk(cennik, QStringLiteral("FK_CNN"), QString::number(detal));
    // Remembered so that confirming can tell a changed choice from an untouched one.
    m_cennikDetalicznyZapisany = cennik.toInt();
    m_cennikDetaliczny->ChangeId(m_cennikDetalicznyZapisany);
    const TLog *logika = AppIF->Logs.Val(indeks("MI_KNT"));
    // The disabled state is also a condition of saving: zapiszCennikDetaliczny writes nothing
    // while the combo is disabled.
    cbCennikDetaliczny->setEnabled(detal > 0 && logika
                                   && logika->MaPrawoOperacji(sloty::knt::kUstawCennik, detal, nullptr));
}

int TfrKnfEdc::zapiszCennikDetaliczny()
{
    const int cennik = m_cennikDetaliczny ? m_cennikDetaliczny->GetId() : 0;
    // With 3 stored, choosing 3 again writes nothing and returns 1, while choosing 5 runs the
    // contractors' operation with FK_CNN "5". The blank position (0) is not written either, so
    // this form cannot clear the customer's list.
    if (cennik <= 0 || cennik == m_cennikDetalicznyZapisany || !cbCennikDetaliczny->isEnabled())
        return 1;
    TAppMapa parametry{{QStringLiteral("FK_CNN"), QString::number(cennik)}};
    const int wynik = TLog::OperacjaObiektu(indeks("MI_KNT"), sloty::knt::kUstawCennik, &parametry, this,
                                            AppLog::System(QStringLiteral("KNT_DETAL")), nullptr);
    // Updated at once because the base may still refuse the rest of the form. The next attempt to
    // confirm then finds no difference and does not repeat the write.
    if (wynik > 0)
        m_cennikDetalicznyZapisany = cennik;
    return wynik;
}

void TfrKnfEdc::zbudujPoczte(QWidget *panel)
{
    ckHasloSmtp = new QCheckBox(QStringLiteral("Zmień hasło"), panel);
    ckHasloSmtp->setObjectName(QStringLiteral("ckHasloSmtp"));
    btTest = new QPushButton(QStringLiteral("Test\npołączenia"), panel);
    btTest->setObjectName(QStringLiteral("btTest"));
    btWiadomoscTestowa = new QPushButton(QStringLiteral("Wyślij\nwiadomość\ntestową"), panel);
    btWiadomoscTestowa->setObjectName(QStringLiteral("btWiadomoscTestowa"));
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(ckHasloSmtp);
    przyciski->addStretch(1);
    przyciski->addWidget(btTest);
    przyciski->addWidget(btWiadomoscTestowa);
    // The cast relies on zbudujPanel giving the panel a QVBoxLayout before calling this method;
    // the logo and rates builders depend on it too.
    static_cast<QVBoxLayout *>(panel->layout())->addLayout(przyciski);
    connect(ckHasloSmtp, &QCheckBox::clicked, this, &TfrKnfEdc::ckHasloSmtpClick);
    connect(btTest, &QPushButton::clicked, this, &TfrKnfEdc::btTestClick);
    connect(btWiadomoscTestowa, &QPushButton::clicked, this, &TfrKnfEdc::btWiadomoscTestowaClick);
}

void TfrKnfEdc::zbudujDrukowanie(QWidget *panel)
{
    imLogo = new QLabel(panel);
    imLogo->setObjectName(QStringLiteral("imLogo"));
    imLogo->setMinimumSize(200, 120);
    imLogo->setFrameShape(QFrame::StyledPanel);
    imLogo->setAlignment(Qt::AlignCenter);
    btDodaj = new QPushButton(QStringLiteral("Wczytaj"), panel);
    btDodaj->setObjectName(QStringLiteral("btDodaj"));
    btnUsun = new QPushButton(QStringLiteral("Usuń"), panel);
    btnUsun->setObjectName(QStringLiteral("btnUsun"));
    btnUsun->setToolTip(QStringLiteral("Usuń logo"));
    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(imLogo, 1);
    auto *przyciski = new QVBoxLayout;
    przyciski->addWidget(btDodaj);
    przyciski->addWidget(btnUsun);
    przyciski->addStretch(1);
    wiersz->addLayout(przyciski);
    // Position 0 puts the logo above the printing settings that zbudujPanel has already added.
    static_cast<QVBoxLayout *>(panel->layout())->insertLayout(0, wiersz);
    connect(btDodaj, &QPushButton::clicked, this, &TfrKnfEdc::btDodajClick);
    connect(btnUsun, &QPushButton::clicked, this, &TfrKnfEdc::btnUsunClick);
}

// These controls are outside m_edytory and so are not saved with the form. Their values are read
// in btAktualizujClick when the button is pressed.
void TfrKnfEdc::zbudujAktualizacje(QWidget *panel)
{
    auto *grupa = new QGroupBox(QStringLiteral(" Aktualizacja stawek i norm w oparciu o aktualne wartości "), panel);
    grupa->setObjectName(QStringLiteral("grAktualizacja"));
    auto *f = new QFormLayout(grupa);
    ckStawki = new QCheckBox(QStringLiteral("Stawki godzinowe pracowników"), grupa);
    ckStawkiAkord = new QCheckBox(QStringLiteral("Stawki akordowe produktów"), grupa);
    ckNormy = new QCheckBox(QStringLiteral("Normy czasowe produktów"), grupa);
    f->addRow(QStringLiteral("Aktualizuj"), ckStawki);
    f->addRow(QString(), ckStawkiAkord);
    f->addRow(QString(), ckNormy);
    dtDataOd = new QDateEdit(grupa);
    dtDataDo = new QDateEdit(grupa);
    for (QDateEdit *d : {dtDataOd, dtDataDo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    dtDataOd->setObjectName(QStringLiteral("dtDataOd"));
    dtDataDo->setObjectName(QStringLiteral("dtDataDo"));
    f->addRow(QStringLiteral("Za okres od"), dtDataOd);
    f->addRow(QStringLiteral("do"), dtDataDo);
    auto *kryterium = new QGroupBox(QStringLiteral(" przyjmując za kryterium "), grupa);
    auto *k = new QVBoxLayout(kryterium);
    rgKryterium = new QButtonGroup(this);
    const char *const opcje[] = {"produkcję zakończoną w powyższym zakresie dat (wszystkie etapy)",
                                 "tylko etapy zakończone w zakresie dat bez względu na status produkcji"};
    for (int i = 0; i < 2; ++i) {
        auto *r = new QRadioButton(tekst(opcje[i]), kryterium);
        // The ids 0 and 1 follow the order of opcje and are sent as PI_ROZLICZENIE_PRACOWNIKA, so
        // swapping the texts alone would reverse the meaning of the choice.
        rgKryterium->addButton(r, i);
        k->addWidget(r);
    }
    f->addRow(kryterium);
    auto *uwaga = new QLabel(QStringLiteral(" UWAGA! Operacja nadpisuje zarejestrowane w toku produkcji wartości w "
                                            "wybranym okresie i jest nieodwracalna!"),
                             grupa);
    uwaga->setWordWrap(true);
    QFont pogrubiona = uwaga->font();
    pogrubiona.setBold(true);
    uwaga->setFont(pogrubiona);
    f->addRow(uwaga);
    btAktualizuj = new QPushButton(QStringLiteral("Aktualizuj"), grupa);
    btAktualizuj->setObjectName(QStringLiteral("btAktualizuj"));
    lbStatus = new QLabel(grupa);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    // Stays hidden until the first update is started, when btAktualizujClick shows it.
    lbStatus->hide();
    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(btAktualizuj);
    wiersz->addWidget(lbStatus, 1);
    f->addRow(wiersz);
    static_cast<QVBoxLayout *>(panel->layout())->addWidget(grupa);
    connect(btAktualizuj, &QPushButton::clicked, this, &TfrKnfEdc::btAktualizujClick);
    connect(dtDataOd, &QDateEdit::dateChanged, this, &TfrKnfEdc::dtDataOdChange);
    connect(dtDataDo, &QDateEdit::dateChanged, this, &TfrKnfEdc::dtDataDoChange);
}

// Makes a binding for each setting and registers them together under their column names. The price
// list gets its view afterwards, and the retail list is handled apart because it belongs to
// another table.
void TfrKnfEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const Pole &p : WszystkiePola()) {
        TvynDbControl2 *b = wiazanie(p, m_edytory.at(QLatin1String(p.kolumna)));
        if (p.rodzaj == Rodzaj::Cennik) {
            // The cast holds because wiazanie returns a TvynComboBoxId2 for this kind. The pointer
            // is kept for SetView below.
            Cennik = static_cast<TvynComboBoxId2 *>(b);
            // No price list chosen (0) stays none: it is not the first list's.
            Cennik->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
        }
        m[QLatin1String(p.kolumna)] = {b, p.opis ? tekst(p.opis) : kOpis, p.max, true};
    }
    // The bindings made with new are handed over here, and nothing in this method deletes them.
    RejestrujKontrolki(&m);
    if (TvynView *cenniki = AppIF ? AppIF->Views.Val(indeks("MI_CNN")) : nullptr; Cennik && cenniki)
        Cennik->SetView(cenniki, kCennik, QString(), QString());
    czytajCennikDetaliczny();
}

void TfrKnfEdc::AfterCreate()
{
    const int eam = nbKnf->groupIndex(QStringLiteral("nbgEam"));
    nbKnf->setGroupVisible(eam, LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ"), QStringLiteral("0")));
    // The base's step runs first, because the loop below replaces text that must already be in the
    // fields.
    TxfrEdycja::AfterCreate();
    for (const char *kolumna : kHaslaJawneWPolu)
        if (auto *e = qobject_cast<w::TextEdit *>(Edytor(QLatin1String(kolumna))); e && !e->text().isEmpty())
            e->setText(AppLog::DecodePass(e->text(), klucz()));
    PokazPanel(kPanelStartowy);
    // Called directly so that the loyalty controls match the loaded values even if no change
    // signal came. It also covers the contractor setting, through ckPlj_Karty_WymaganeClick.
    ckPlj_AktywnyClick();
    const QDate dzis = QDate::currentDate();
    // The start date goes first: its change handler sets the earliest end date, which then allows
    // today.
    dtDataOd->setDate(dzis);
    dtDataDo->setDate(dzis);
    czytajLogo();
}

void TfrKnfEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Locks the password field as long as the box is not ticked, so the stored text cannot be
    // edited by accident.
    UstawHasloSmtp();
}

// Takes the values of all bound controls and then corrects those that must not be stored as they
// appear on screen. Zatwierdz also calls it to check the variable names again.
void TfrKnfEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci || !Kontrolki)
        return;
    *wartosci = Kontrolki->GetValuesFromControls(false);
    const QString haslo = QStringLiteral("SMTP_PASSWORD");
    // Unticked, the column is removed from the map altogether; leaving it in would pass the
    // field's present text on as a new password.
    if (ckHasloSmtp->isChecked())
        (*wartosci)[haslo] = AppLog::EncodePass(Kontrolki->GetValueFromControl(haslo), klucz());
    else
        wartosci->erase(haslo);
    // The reverse of the deciphering in AfterCreate. find() is used so that a column missing from
    // the map is not added by the lookup.
    for (const char *kolumna : kHaslaJawneWPolu)
        if (auto it = wartosci->find(QLatin1String(kolumna)); it != wartosci->end() && !it->second.isEmpty())
            it->second = AppLog::EncodePass(it->second, klucz());
    // An empty choice of transaction code is passed on as "0" and not as an empty text.
    if (auto it = wartosci->find(QStringLiteral("IEW_KOD_TRANSAKCJI")); it != wartosci->end() && it->second.isEmpty())
        it->second = QStringLiteral("0");
}

int TfrKnfEdc::Zatwierdz()
{
    // The retail customer's price list first: refused, the form stays open with nothing saved.
    if (const int cennik = zapiszCennikDetaliczny(); cennik <= 0)
        return cennik;
    // Results other than the three about variable names go straight back to the caller; those
    // three first lead the user to the failing field.
    const int kod = TxfrEdycja::Zatwierdz();
    if (kod != KnfReguly::ZmiennaDluga && kod != KnfReguly::ZmiennaPowtorzona && kod != KnfReguly::ZmiennaNieLitery)
        return kod;
    // The base focuses only a shown control: the failing name is found by the same rule.
    TMapa wartosci;
    WczytajWartosci(&wartosci);
    // Tries ZM1 to ZM10 in order and stops at the first name the rule refuses. If ZM2 and ZM7 both
    // fail, ZM2 gets the focus.
    for (int n = 1; n <= 10; ++n) {
        const QString kolumna = QStringLiteral("ZM") + QString::number(n);
        if (KnfReguly::ZmiennaOk(wartosci, kolumna) != 0) {
            // The panel must be shown before the focus is set, since a control on a hidden panel
            // cannot take it.
            PokazPanel(kPanelZmiennych);
            Kontrolki->SetFocusOnControl(kolumna);
            break;
        }
    }
    return kod;
}

void TfrKnfEdc::GetSmtpSettingsFromControls(TMapa *ustawienia) const
{
    if (!ustawienia || !Kontrolki)
        return;
    TPolaSmtp p;
    p.serwer = Kontrolki->GetValueFromControl(QStringLiteral("SMTP_SERVER"));
    p.login = Kontrolki->GetValueFromControl(QStringLiteral("SMTP_LOGIN"));
    p.nadawca = Kontrolki->GetValueFromControl(QStringLiteral("SMTP_EMAIL"));
    p.haslo = Kontrolki->GetValueFromControl(QStringLiteral("SMTP_PASSWORD"));
    // With the box ticked, the field was emptied and typed anew, so it holds plain text. Otherwise
    // it holds the text loaded from the row, and the flag lets UstawieniaSmtp tell the two cases
    // apart.
    p.hasloJawne = ckHasloSmtp->isChecked() || !ckHasloSmtp->isEnabled();
    p.port = Kontrolki->GetValueFromControl(QStringLiteral("SMTP_PORT_NUMBER"));
    p.bezpieczne = Kontrolki->GetValueFromControl(QStringLiteral("SMTP_SECURE_CONNECTION"));
    UstawieniaSmtp(p, *ustawienia);
}

void TfrKnfEdc::PokazPanel(int numer)
{
    // Every panel is visited, so exactly one stays visible for a known number and none for an
    // unknown one.
    for (const auto &[n, panel] : m_panele)
        panel->setVisible(n == numer);
}

int TfrKnfEdc::WidocznyPanel() const
{
    for (const auto &[n, panel] : m_panele)
        if (!panel->isHidden())
            return n;
    return 0;
}

QString TfrKnfEdc::PodpisPanelu(int numer) const
{
    for (const auto &[n, podpis] : Panele())
        if (n == numer)
            return tekst(podpis);
    return QString();
}

w::EditorWidget *TfrKnfEdc::Edytor(const QString &kolumna) const
{
    // find() leaves the map unchanged and lets an unknown column give null, which callers test
    // for.
    const auto it = m_edytory.find(kolumna);
    return it == m_edytory.end() ? nullptr : it->second;
}

bool TfrKnfEdc::zaznaczone(const char *kolumna) const
{
    return zaznaczony(Edytor(QLatin1String(kolumna)));
}

void TfrKnfEdc::zaznacz(const char *kolumna, bool tak)
{
    // Sets the value only when it differs, so the editor does not announce a change that did not
    // happen.
    if (w::EditorWidget *e = Edytor(QLatin1String(kolumna)); e && zaznaczony(e) != tak)
        e->setValue(tak);
}

void TfrKnfEdc::nbKnfLinkClick(int, int pozycja)
{
    PokazPanel(nbKnf->itemTag(pozycja));
}

void TfrKnfEdc::ckPlj_AktywnyClick()
{
    // Disabling the container disables the editors inside it but leaves their values as they are.
    // grPlj is null if the table has no loyalty group.
    if (grPlj)
        grPlj->setEnabled(zaznaczone("PLJ_AKTYWNY"));
    ckPlj_Karty_WymaganeClick();
}

void TfrKnfEdc::ckPlj_Karty_WymaganeClick()
{
    // Requiring a contractor depends on requiring cards: without cards the dependent box is
    // cleared as well as locked, so it cannot stay ticked out of the user's reach.
    const bool karty = zaznaczone("PLJ_KARTY_WYMAGANE");
    if (!karty)
        zaznacz("PLJ_KONTRAHENT_WYMAGANY", false);
    if (w::EditorWidget *e = Edytor(QStringLiteral("PLJ_KONTRAHENT_WYMAGANY")))
        e->setEnabled(karty);
}

void TfrKnfEdc::ckOpakowaniaClick()
{
    // The same rule as for the loyalty cards: switching packaging off also clears and locks its
    // aggregation.
    const bool opakowania = zaznaczone("OPAKOWANIA");
    if (!opakowania)
        zaznacz("OPAKOWANIA_AGREGACJA", false);
    if (w::EditorWidget *e = Edytor(QStringLiteral("OPAKOWANIA_AGREGACJA")))
        e->setEnabled(opakowania);
}

void TfrKnfEdc::UstawHasloSmtp()
{
    auto *haslo = qobject_cast<w::TextEdit *>(Edytor(QStringLiteral("SMTP_PASSWORD")));
    if (!haslo)
        return;
    const bool zmiana = ckHasloSmtp->isChecked();
    haslo->setEnabled(zmiana);
    // Emptied on ticking so that the new password is not typed onto the end of the stored,
    // enciphered text.
    if (zmiana)
        haslo->setText(QString());
}

void TfrKnfEdc::ckHasloSmtpClick()
{
    UstawHasloSmtp();
}

// The e-mail logic's slot with the settings in the controls; it shows its own messages.
void TfrKnfEdc::testujSmtp(int slot)
{
    // The settings come from the controls into a local map, so an account can be tried out before
    // the form is confirmed.
    TMapa ustawienia;
    GetSmtpSettingsFromControls(&ustawienia);
    TLog::OperacjaObiektu(indeks("MI_EML"), slot, &ustawienia, this, 0, nullptr);
}

void TfrKnfEdc::btTestClick()
{
    testujSmtp(sloty::eml::kTestujPolaczenieSmtp);
}

void TfrKnfEdc::btWiadomoscTestowaClick()
{
    testujSmtp(sloty::eml::kWiadomoscTestowa);
}

void TfrKnfEdc::czytajLogo()
{
    // Cleared first, so a missing connection, a failed query or a null column ends as "no logo"
    // and not as the previous picture.
    m_logo.clear();
    if (AppDM && AppDM->DbT) {
        vyn::fb::FbTransaction &t = AppDM->DbT->getTransaction();
        vyn::fb::FbStatement st(t.attachment());
        if (st.prepare(t, QStringLiteral("SELECT LOGO FROM KONFIGURACJA")) && st.execute(t) && st.fetch()
            && !st.isNull(0))
            m_logo = st.value(0).toByteArray();
    }
    QPixmap obraz;
    if (!m_logo.isEmpty())
        obraz.loadFromData(m_logo);
    // The picture is fitted into the label with its proportions kept: 400 by 100 pixels in a label
    // of 200 by 120 becomes 200 by 50. Bytes that do not decode leave the label empty.
    imLogo->setPixmap(obraz.isNull() ? QPixmap()
                                     : obraz.scaled(imLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Writes the chosen file's bytes to the row, commits, then reads them back. The comparison with
// what was read decides whether the user is told of a failure.
void TfrKnfEdc::btDodajClick()
{
    vyn::rtl::FileDialogRequest r;
    r.parent = this;
    r.filter = kFiltrLogo;
    r.folder = AppConst ? AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")) : QString();
    const QString plik = vyn::rtl::fileDialog(r);
    if (plik.isEmpty())
        return;
    QFile f(plik);
    // A file that cannot be opened gives an empty array, which the next check refuses in the same
    // way as an empty file.
    const QByteArray bajty = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // Only a picture that shows here is stored (Qt reads no WMF or EMF).
    bool zapisano = !bajty.isEmpty() && !QImage::fromData(bajty).isNull() && AppDM && AppDM->DbT;
    if (zapisano) {
        vyn::fb::FbTransaction &t = AppDM->DbT->getTransaction();
        vyn::fb::FbStatement st(t.attachment());
        // The chain stops at the first failure, so the commit is reached only after the update has
        // been executed.
        zapisano = st.prepare(t, QStringLiteral("update KONFIGURACJA set LOGO = ?")) && st.bindAll({bajty})
            && st.execute(t) && AppDM->DbT->CommitTrans() > 0;
        if (!zapisano && IF)
            IF->Log->Error(QStringLiteral("[TfrKnfEdc] Zapis logo: ") + st.lastError().toString());
    }
    // Read again even after a failure, so that the picture shown is the one in the database and
    // not the one just chosen.
    czytajLogo();
    if (!zapisano || m_logo != bajty)
        AppIF->Kom(QStringLiteral("Nie udało się wczytać obrazu. Sprawdź, czy format pliku jest poprawny."),
                   vynKmn::kmnInformacja);
}

void TfrKnfEdc::btnUsunClick()
{
    if (AppIF->Kom(QStringLiteral("Logo zostanie usunięte. Czy kontynuować?"), vynKmn::kmnZapytanie) != vynKmn::odpTak)
        return;
    if (TvynTable *knf = AppIF->Tables.Val(indeks("MI_KNF")); knf && AppDM && AppDM->DbT) {
        // The marker "_@NULL" asks for a null in the column instead of a text.
        TMapa logo{{QStringLiteral("LOGO"), QStringLiteral("_@NULL")}};
        QString pole;
        // Commits only when the update reports a positive result; the logo is then read again in
        // either case.
        if (knf->UpdatePk(&logo, pole, QStringLiteral("1"), false, false) > 0)
            AppDM->DbT->CommitTrans();
    }
    czytajLogo();
}

void TfrKnfEdc::btAktualizujClick()
{
    lbStatus->clear();
    // The operation takes its switches as the texts "1" and "0".
    const auto flaga = [](const QCheckBox *c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    TMapa p{{QStringLiteral("PI_STAWKA"), flaga(ckStawki)},
            {QStringLiteral("PI_NORMA_CZASOWA"), flaga(ckNormy)},
            {QStringLiteral("PI_STAWKA_ZA_AKORD"), flaga(ckStawkiAkord)},
            {QStringLiteral("PI_DATA_OD"), vyn::rtl::DateToStr(dtDataOd->date())},
            {QStringLiteral("PI_DATA_DO"), vyn::rtl::DateToStr(dtDataDo->date())},
            {QStringLiteral("PI_ROZLICZENIE_PRACOWNIKA"), QString::number(rgKryterium->checkedId())}};
    // Shown while still empty, so a count from an earlier run is not mistaken for the result of
    // this one.
    lbStatus->show();
    TMapa wynik;
    if (LogicObject)
        LogicObject->Operacja(sloty::knf::kAktualizujStawki, &p, this, 0, &wynik);
    // The number comes from PO_LICZBA_REKORDOW in the operation's result. With no logic object the
    // result map stays empty and the label reports 0.
    lbStatus->setText(QStringLiteral(" Zaktualizowano ")
                      + AppLog::vynValue(&wynik, QStringLiteral("PO_LICZBA_REKORDOW"), QStringLiteral("0"))
                      + QStringLiteral(" rekordów."));
}

void TfrKnfEdc::dtDataOdChange()
{
    // Keeps the period from ending before it starts: if the end is the 1st and the start moves to
    // the 10th, the date editor raises the end to the 10th. Moving the start back lowers the limit
    // again.
    dtDataDo->setMinimumDate(dtDataOd->date());
}

void TfrKnfEdc::dtDataDoChange()
{
    // Applies the same lower limit after the end date changes. The start date itself is not
    // limited by the end.
    dtDataDo->setMinimumDate(dtDataOd->date());
}
