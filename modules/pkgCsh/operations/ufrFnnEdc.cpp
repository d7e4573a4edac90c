// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrFnnEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCshKlucz.h"
#include "uCshListy.h"
#include "uCshSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynDbTech.h"
#include "vynStringList.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "ImageList.h"
#include "uLogFnn.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QTabWidget>
#include <QFont>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <string_view>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// The groups the stored operations carry, each once, in order: the group picker's items.
std::vector<w::EditChoice> grupyOperacji()
{
    // The picker stays without items when there is no database, the query fails or no operation
    // has a group. AppDM is tested before AppDM->DbT is read, so the query runs only with a
    // connection object at hand.
    std::vector<w::EditChoice> grupy;
    vyn::data::StringList lista;
    if (!AppDM || !AppDM->DbT
        || AppDM->DbT->SelList(QStringLiteral("SELECT DISTINCT GRUPA FROM FINANSE WHERE GRUPA > '' ORDER BY 1"), &lista,
                               false, false)
            <= 0)
        return grupy;
    for (int i = 0; i < lista.count(); ++i)
        grupy.push_back({lista.text(i), QString(), -1});
    return grupy;
}

// Passed with each column linked in PrzypiszKontrolki.
const QString kFnnOpis = QStringLiteral("opis...");
const QString kZero = QStringLiteral("0");
// The tooltip of imgAlert, which imgAlertClick also shows as a message, so both give the same
// text.
const QString kAlert = QStringLiteral("Wybrany raport jest zamknięty lub nie obejmuje zakresem daty wpłaty.");

// One column of the row of the table record, empty when there is none.
QString fnnPole(const char *tabela, const QString &kolumna, const QString &id)
{
    // A missing table, an empty id or a read that fills nothing all give an empty string, so
    // callers cannot tell "no row" from "empty column". The trim matters because callers compare
    // the result exactly, such as a status with "0".
    QString wynik;
    if (TvynTable *t = csh::Tabela(tabela); t && !id.isEmpty())
        t->SelectFieldPk(wynik, kolumna, id);
    return wynik.trimmed();
}

// Column text may come with or without a time part, so the date-time form is tried first and the
// plain date second. Text that fits neither gives an invalid QDate, which callers must test with
// isValid().
QDate fnnData(const QString &tekst)
{
    QDateTime czas;
    if (vyn::rtl::TryStrToDateTime(tekst.trimmed(), czas))
        return czas.date();
    QDate data;
    return vyn::rtl::TryStrToDate(tekst.trimmed(), data) ? data : QDate();
}

// The user's default report of the register, "0" when none.
QString fnnRaportDomyslny(int rejestr)
{
    // The answer comes from an operation of the MI_FNN logic object, which takes the register as
    // _ID_RBN and hands the report back as __ID_RKB. No logic object, a register id of 0 or less,
    // a failed operation and an empty key all end as "0", so the result can be turned into a
    // number without a further test.
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_FNN")) : nullptr;
    if (!log || rejestr <= 0)
        return kZero;
    TAppMapa zapytanie{{QStringLiteral("_ID_RBN"), QString::number(rejestr)}}, wynik;
    if (log->Operacja(sloty::fnn::kDomyslnyRaportUzytkownika, &zapytanie, nullptr, 0, &wynik) <= 0)
        return kZero;
    const QString rkb = csh::Klucz(AppLog::vynValue(&wynik, QStringLiteral("__ID_RKB")));
    return rkb.isEmpty() ? kZero : rkb;
}

}   // namespace

// Creates the editors first, then places them in the layout groups, then connects the signals that
// need no filled pickers. The pickers' own change signals wait for AfterCreate. The editors are
// tied to columns later, in PrzypiszKontrolki, so nothing here may rely on the record's values.
TfrFnnEdc::TfrFnnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(indeks, edycja, id, wartosci, params, LogCommon::DokumentSystemowy(QStringLiteral("KP")),
                      IDX("MI_FNN"), owner)
{
    setObjectName(QStringLiteral("frFnnEdc"));
    cbFk_Rbn = csh::Wybor("cbFk_Rbn");
    cbFk_Rkb = csh::Wybor("cbFk_Rkb");
    cbFk_Tkr = csh::Wybor("cbFk_Tkr");
    // The groups are read once, while the form is built, and captured by value; a group stored
    // later appears only in a form opened after that.
    cbGrupa = Edytor<w::ComboBoxEdit>(QStringLiteral("cbGrupa"), w::EditKind::ComboBox,
                                      [grupy = grupyOperacji()](w::EditProperties &e) { e.choices = grupy; });
    // Hidden, but it must exist: PrzypiszKontrolki links it to GRUPA. The same holds for edFk_Dew_
    // with FK_DEW_ and ckZaliczka with ZALICZKA.
    cbGrupa->hide();
    edFk_Knt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Knt"), w::EditKind::ButtonEdit, 1);
    edFk_Dew_ = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew_"), w::EditKind::ButtonEdit, 1);
    edFk_Dew_->hide();
    edNumer_Obcy = Edytor<w::TextEdit>(QStringLiteral("edNumer_Obcy"), w::EditKind::Text);
    ckStatus = Edytor<w::CheckBoxEdit>(QStringLiteral("ckStatus"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Dokument podlega rozliczeniom ");
    });
    ckZaliczka = Edytor<w::CheckBoxEdit>(QStringLiteral("ckZaliczka"), w::EditKind::CheckBox);
    ckZaliczka->setEnabled(false);
    ckZaliczka->hide();
    meKwota = vyn::views::Kalkulator(QStringLiteral("meKwota"), "cxerKwota");
    QFont duza(QStringLiteral("Tahoma"), 16);
    duza.setBold(true);
    meKwota->setFont(duza);
    meWplata = vyn::views::Kalkulator(QStringLiteral("meWplata"), "cxerKwota");
    meReszta = vyn::views::Kalkulator(QStringLiteral("meReszta"), "cxerKwota");
    // Disabled because meWplataChange works it out from the cash and the amount.
    meReszta->setEnabled(false);
    meWaluta_Kurs = vyn::views::Kalkulator(QStringLiteral("meWaluta_Kurs"), "cxerKursWaluty");
    dtWaluta_Data_Kurs = Edytor<w::DateEdit>(QStringLiteral("dtWaluta_Data_Kurs"), w::EditKind::Date);
    meUwagi2 = Edytor<w::MemoEdit>(QStringLiteral("meUwagi2"), w::EditKind::Memo);
    // A read-only field with a "Kopiuj" button that puts its text on the clipboard.
    const auto kopiowany = [](const char *nazwa) {
        auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit, [](w::EditProperties &p) {
            p.buttons = {
                w::EditButton{QStringLiteral("Kopiuj"), w::EditButtonKind::Text, QStringLiteral("Kopiuj do schowka")}};
        });
        e->setReadOnly(true);
        return e;
    };

    edRachunek = kopiowany("edRachunek");
    QFont gruba = edRachunek->font();
    gruba.setBold(true);
    edRachunek->setFont(gruba);
    edNazwa = kopiowany("edNazwa");
    meDaneKnt = Edytor<w::MemoEdit>(QStringLiteral("meDaneKnt"), w::EditKind::Memo);
    meDaneKnt->setReadOnly(true);
    laRachunek = new QLabel(this);
    laRachunek->setObjectName(QStringLiteral("laRachunek"));
    meDoRozliczenia = vyn::views::Kalkulator(QStringLiteral("meDoRozliczenia"), "cxerKwota");
    meRozliczono = vyn::views::Kalkulator(QStringLiteral("meRozliczono"), "cxerKwota");
    mePozostalo = vyn::views::Kalkulator(QStringLiteral("mePozostalo"), "cxerKwota");
    // KwotyRozliczenia fills these three; none of them is linked to a column in PrzypiszKontrolki.
    for (w::CalcEdit *e : {meDoRozliczenia, meRozliczono, mePozostalo})
        e->setReadOnly(true);

    // With no image name the button keeps its text only, and the caller may set an icon of its
    // own, as imgAlert does.
    const auto przycisk = [this](const char *nazwa, const QString &tekst, const char *obraz) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(tekst);
        if (obraz) {
            vyn::widgets::ImageList::ensureIconTheme();
            b->setIcon(QIcon::fromTheme(QLatin1String(obraz)));
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        return b;
    };
    imgAlert = przycisk("imgAlert", QStringLiteral("!"), nullptr);
    imgAlert->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    imgAlert->setToolTip(kAlert);
    imgAlert->setAutoRaise(true);
    btRbnLst = przycisk("btRbnLst", QStringLiteral("Dodaj"), "list-add");
    btKurs = przycisk("btKurs", QStringLiteral("Wprowadź kurs"), "accessories-calculator");

    // A currency label beside an amount: the register's currency at run time unless fixed.
    const auto zWaluta = [this](const char *nazwa, QWidget *pole, bool rejestru = true) {
        // Labels put in m_waluty are rewritten by section 3 of ControlsDep when the register
        // changes. The three amounts of the settlements page pass false, so their label stays
        // "PLN" whatever the register's currency.
        auto *grupa = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Horizontal);
        grupa->addItem(pole);
        auto *waluta = new QLabel(QStringLiteral("PLN"), this);
        if (rejestru)
            m_waluty << waluta;
        grupa->addItem(waluta);
        return grupa;
    };

    // The status box goes into a group that already exists in the header, found by name; if that
    // name changes, the box is no longer placed here.
    if (auto *prawa = findChild<w::LayoutGroup *>(QStringLiteral("lcgMainHeaderRightControls")))
        Pozycja(prawa, QStringLiteral("Status"), QString(), ckStatus);
    // The notes are edited on their own page: the header's notes group goes.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroup2"), false);

    lcMainGroup3 = new w::LayoutGroup(QStringLiteral("lcMainGroup3"), w::LayoutGroup::Tabbed);
    const auto strona = [this](const char *nazwa, const char *podpis) {
        auto *g = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Vertical);
        g->setCaption(QString::fromUtf8(podpis));
        lcMainGroup3->addItem(g, 1);
        return g;
    };
    auto *szczegoly = strona("lcgSzczegoly", "Szczegóły");
    Pozycja(szczegoly, QStringLiteral("Fk_Rbn"), QStringLiteral("Rejestr"), cbFk_Rbn);
    auto *raport = new w::LayoutGroup(QStringLiteral("lcgRaport"), w::LayoutGroup::Horizontal);
    raport->addItem(cbFk_Rkb);
    raport->addItem(imgAlert);
    raport->addItem(btRbnLst);
    Pozycja(szczegoly, QStringLiteral("Fk_Rkb"), QStringLiteral("Raport"), raport);
    Pozycja(szczegoly, QStringLiteral("Numer_Obcy"), QStringLiteral("Tytułem"), edNumer_Obcy);
    auto *kontrahent = new w::LayoutGroup(QStringLiteral("lcgKontrahent"), w::LayoutGroup::Vertical);
    kontrahent->setCaption(QStringLiteral("Kontrahent"));
    Pozycja(kontrahent, QStringLiteral("Fk_Knt"), QStringLiteral("Kod"), edFk_Knt);
    Pozycja(kontrahent, QStringLiteral("Rachunek"), QStringLiteral("Rachunek"), edRachunek);
    Pozycja(kontrahent, QStringLiteral("laRachunek"), QString(), laRachunek)->setCaptionVisible(false);
    Pozycja(kontrahent, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    Pozycja(kontrahent, QStringLiteral("DaneKnt"), QStringLiteral("Dane"), meDaneKnt);
    szczegoly->addItem(kontrahent);
    lciKwota =
        Pozycja(szczegoly, QStringLiteral("Kwota"), QStringLiteral("Kwota dokumentu"), zWaluta("lcgKwota", meKwota));
    // Shown only for a register whose RODZAJ is "0"; WczytajRaporty switches it by this name.
    lcgReszta = new w::LayoutGroup(QStringLiteral("lcgReszta"), w::LayoutGroup::Vertical);
    lcgReszta->setCaption(QStringLiteral("Wyliczenie reszty"));
    Pozycja(lcgReszta, QStringLiteral("Wplata"), QStringLiteral("Gotówka"), zWaluta("lcgWplata", meWplata));
    Pozycja(lcgReszta, QStringLiteral("Reszta"), QStringLiteral("Reszta"), zWaluta("lcgResztaPole", meReszta));
    szczegoly->addItem(lcgReszta);
    // The rate fields, which WczytajRaporty shows only for a register in a currency other than the
    // base one.
    lcgKursy = new w::LayoutGroup(QStringLiteral("lcgKursy"), w::LayoutGroup::Vertical);
    Pozycja(lcgKursy, QStringLiteral("Fk_Tkr"), QStringLiteral("Typ kursu"), cbFk_Tkr);
    Pozycja(lcgKursy, QStringLiteral("Waluta_Data_Kurs"), QStringLiteral("Data kursu"), dtWaluta_Data_Kurs);
    Pozycja(lcgKursy, QStringLiteral("Waluta_Kurs"), QStringLiteral("Kurs"), meWaluta_Kurs);
    lcgKursy->addItem(btKurs);
    szczegoly->addItem(lcgKursy);

    auto *rozliczenia = strona("lcgRozliczenia", "Rozliczenia");
    Pozycja(rozliczenia, QStringLiteral("DoRozliczenia"), QStringLiteral("Kwota"),
            zWaluta("lcgDoRozliczenia", meDoRozliczenia, false));
    Pozycja(rozliczenia, QStringLiteral("Rozliczono"), QStringLiteral("Rozliczono"),
            zWaluta("lcgRozliczono", meRozliczono, false));
    Pozycja(rozliczenia, QStringLiteral("Pozostalo"), QStringLiteral("Pozostało"),
            zWaluta("lcgPozostalo", mePozostalo, false));
    // An empty place for the settlements list, which RamkiZalezne registers here once the frames
    // can be created.
    lciRozliczeniaLista = new w::LayoutItem(QStringLiteral("lciRozliczeniaLista"), QString());
    lciRozliczeniaLista->setCaptionVisible(false);
    lciRozliczeniaLista->setMinimumHeight(220);
    lciRozliczeniaLista->setFillsVertically(true);
    rozliczenia->addItem(lciRozliczeniaLista, 1);

    // WczytajRaporty hides this page, and RamkiZalezne tests it, by the name "lcgRachunki", which
    // differs from the member's name. Renaming it means changing both.
    lciRachunkiLista = new w::LayoutItem(QStringLiteral("lcgRachunki"), QStringLiteral("Rachunki"));
    lciRachunkiLista->setFillsVertically(true);
    lcMainGroup3->addItem(lciRachunkiLista, 1);

    auto *uwagi = strona("lcgUwagi2", "Uwagi");
    Pozycja(uwagi, QStringLiteral("Uwagi2"), QStringLiteral("Uwagi"), meUwagi2)->setCaptionVisible(false);
    lcMainGroup3->setMinimumHeight(300);
    lcgMainControls->addItem(lcMainGroup3, 2);

    connect(imgAlert, &QToolButton::clicked, this, [this] { imgAlertClick(); });
    connect(btRbnLst, &QToolButton::clicked, this, [this] { btRbnLstClick(); });
    connect(btKurs, &QToolButton::clicked, this, [this] { btKursClick(); });
    // Typing an amount only recalculates the fields that depend on it; the write to the table
    // waits for editingFinished, connected below.
    connect(meKwota, &w::EditorWidget::valueChanged, this, [this] { meKwotaChange(); });
    connect(meWplata, &w::EditorWidget::valueChanged, this, [this] { meWplataChange(); });
    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_KntPropertiesButtonClick(i); });
    connect(edRachunek, &w::EditorWidget::buttonClicked, this, [this] { edRachunekPropertiesButtonClick(); });
    connect(edNazwa, &w::EditorWidget::buttonClicked, this, [this] { edNazwaPropertiesButtonClick(); });
    // A click on the settlements page's tab shows its amounts afresh.
    connect(lcMainGroup3->tabs(), &QTabWidget::tabBarClicked, this, [this, rozliczenia](int i) {
        // The page is recognised by its widget and not by a fixed index, so adding or moving a
        // page does not break the test. The write comes before the totals are shown.
        if (lcMainGroup3->tabs()->widget(i) == rozliczenia) {
            ZapiszDlaRozliczen(true);
            KwotyRozliczenia();
        }
    });
    connect(meKwota, &w::EditorWidget::editingFinished, this, [this] { ZapiszDlaRozliczen(); });
}

TfrFnnEdc::~TfrFnnEdc() = default;

// Ties the editors to the record's columns. The register has no entry of its own here: an
// operation points to a report through FK_RKB, and UstawComboBoxy reads the register from that
// report.
void TfrFnnEdc::PrzypiszKontrolki()
{
    m_rejestr = new TvynComboBoxId2(cbFk_Rbn, kZero, false);
    m_raport = new TvynComboBoxId2(cbFk_Rkb, kZero, false);
    m_typKursu = new TvynComboBoxId2(cbFk_Tkr, kZero, false);
    // The contractor link gets the id of the system setting KNT_NIEOKRESLONY where the other id
    // links get "0".
    m_kontrahent = new TvynEditId2(edFk_Knt, QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"))));
    m_dokument = new TvynEditId2(edFk_Dew_, kZero);
    TvynDbControlLinks2 m;
    PrzypiszKontrolkiWspolne(m);
    // The exchange-rate date gets the database's null value and the program's day. When the
    // program has no valid day, the computer's clock is used instead.
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    const QDateTime dzis = AppData && AppData->Data.isValid() ? AppData->Data : QDateTime::currentDateTime();
    m[QStringLiteral("FK_RKB")] = {m_raport, kFnnOpis, 10, true};
    m[QStringLiteral("FK_DEW_")] = {m_dokument, kFnnOpis, 10, true};
    m[QStringLiteral("NUMER_OBCY")] = {new TvynDbControl2(edNumer_Obcy, QString(), 0), kFnnOpis, 500, true};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(ckStatus, &TAppInterface::CheckBoxStd, true), kFnnOpis, 10, true};
    m[QStringLiteral("GRUPA")] = {new TvynDbControl2(cbGrupa, QString(), true), kFnnOpis, 20, true};
    m[QStringLiteral("KWOTA")] = {new TvynDbControl2(meKwota, kZero, 0), kFnnOpis, 18, true};
    m[QStringLiteral("FK_KNT")] = {m_kontrahent, kFnnOpis, 10, true};
    m[QStringLiteral("ZALICZKA")] = {new TvynDbControl2(ckZaliczka, &TAppInterface::CheckBoxStd, false), kFnnOpis, 10,
                                     true};
    m[QStringLiteral("WALUTA_KURS")] = {new TvynDbControl2(meWaluta_Kurs, QStringLiteral("1"), 0), kFnnOpis, 18, true};
    m[QStringLiteral("WALUTA_DATA_KURSU")] = {new TvynDbControl2(dtWaluta_Data_Kurs, pusta, dzis), kFnnOpis, 0, true};
    m[QStringLiteral("FK_TKR")] = {m_typKursu, kFnnOpis, 10, true};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), kFnnOpis, 10, true};
    // The map is registered only when it is complete; a column added to it must be set above this
    // line.
    RejestrujKontrolki(&m);
    m_kontrahent->SetView(csh::Tabela("MI_KNT"), QStringLiteral("KOD"), QString());
    m_dokument->SetView(csh::Tabela("MI_DEW"), QStringLiteral("KOD"), QString());
    meWplata->setValue(0.0);
    meReszta->setValue(0.0);
    // Runs last because it uses m_rejestr, m_raport and m_typKursu without testing them, so they
    // must have been created above.
    UstawComboBoxy();
}

// Finds the starting report first and derives the register from it. A record being added takes the
// report from the values passed in, any other from its stored row. Without a report, the user's
// own register and its default report are used. For example, stored report 15 belonging to
// register 3 gives register 3, and the report picker is limited to open reports of register 3.
void TfrFnnEdc::UstawComboBoxy()
{
    QString raport;
    if (AppLog::vynValue(Params, QStringLiteral("_TRYB_DODAWANIA")) != u"1")
        raport = fnnPole("MI_FNN", QStringLiteral("FK_RKB"), IdRekordu);
    else
        raport = csh::Klucz(AppLog::vynValue(Wartosci, QStringLiteral("FK_RKB")));
    QString rejestr;
    if (!raport.isEmpty()) {
        rejestr = fnnPole("MI_RKB", QStringLiteral("FK_RBN"), raport);
    } else {
        rejestr = csh::Klucz(AppData ? AppData->Uzytkownik()[QStringLiteral("FK_RBN")] : QString());
        // With no register the text converts to 0, and fnnRaportDomyslny answers "0" without
        // asking the logic object.
        raport = fnnRaportDomyslny(rejestr.toInt());
    }
    m_rejestr->SetView(csh::Tabela("MI_RBN"), QStringLiteral("KOD"),
                       csh::Gdzie("MI_RBN", {{QStringLiteral("REJESTR"), QStringLiteral("1")}}), QStringLiteral("KOD"));
    // The view is set before the id here and for the reports below, so that the id is chosen
    // against the rows the picker offers.
    m_rejestr->ChangeId(rejestr.toInt());
    m_typKursu->SetView(csh::Tabela("MI_TKR"), QStringLiteral("KOD"), QString(), QString());
    TvynRecord rowne{{QStringLiteral("STATUS"), kZero}};
    // With no register the filter asks for FK_RBN 0. WczytajRaporty differs: there, no register
    // means no register condition at all.
    rowne[QStringLiteral("FK_RBN")] = rejestr.isEmpty() ? kZero : rejestr;
    m_raport->SetView(csh::Tabela("MI_RKB"), QStringLiteral("KOD"), csh::Gdzie("MI_RKB", rowne), QString());
    m_raport->ChangeId(raport.toInt());
}

void TfrFnnEdc::RamkiZalezne()
{
    // The tab helper must exist before either list is registered with it, and ZmienKontrahenta
    // later asks it for the accounts list.
    Zakladki = std::make_unique<TvynZakladki>(lcMainGroup3);
    if (!AppIF)
        return;
    const int rzr = IDX("MI_RZR2FNN");
    if (AppIF->ListFrames.Val(rzr)) {
        // The list is tied to this operation by FK_FNN equal to PkValue, so the record's key must
        // be known by now.
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_FNN")},
                        {QStringLiteral("_@FK_VALUE"), PkValue},
                        {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
        if (auto *lista =
                qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(rzr, rzr, IDX("MI_RZR2FNN2"), &params, this))) {
            // Adding, changing or removing a settlement changes the settled total, so the three
            // amounts are worked out again whenever the list reports a change.
            lista->OnRecordChanged = [this](QObject *) { KwotyRozliczenia(); };
            Zakladki->Rejestruj(lista, lciRozliczeniaLista);
        }
    }
    const int rbn = IDX("MI_RBN");
    // The accounts list is built only if its page is visible at this moment and the frame is
    // registered. ZmienKontrahenta therefore has to cope with a list that was never created.
    if (!w::LayoutGroup::isItemVisible(this, QStringLiteral("lcgRachunki")) || !AppIF->ListFrames.Val(rbn))
        return;
    // The list starts on the contractor known now; ZmienKontrahenta moves it to another one
    // through ChangeFkValue.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KNT")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(m_kontrahent ? m_kontrahent->GetId() : 0)},
                    {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · RACHUNKI BANKOWE KONTRAHENTA · ")}};
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(rbn, -1, rbn, &params, this)))
        Zakladki->Rejestruj(lista, lciRachunkiLista);
}

void TfrFnnEdc::AfterCreate()
{
    TfrDokumentyEdc::AfterCreate();
    // Without the UPR_FNN_RZR right, both the settlements page and the status box that decides
    // whether the operation is settled are hidden.
    const bool rozliczenia = LogCommon::Uprawnienie(QStringLiteral("UPR_FNN_RZR"), QString());
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgRozliczenia"), rozliczenia);
    ckStatus->setVisible(rozliczenia);
    // After the pickers are filled, so that the handlers read the new choice.
    connect(cbFk_Rbn, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(3); });
    // Another report may be closed or cover other days, and it may carry another series, so the
    // warning and the document's series are both brought up to date.
    connect(cbFk_Rkb, &w::EditorWidget::valueChanged, this, [this] {
        PokazPrzyciskRbn();
        UstawSerieDlaRaportu();
    });
    connect(dtData_Wystawienia, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(2); });
    connect(dtWaluta_Data_Kurs, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(1); });
    connect(cbFk_Tkr, &w::EditorWidget::valueChanged, this, [this] { cbFk_TkrPropertiesChange(); });
    connect(ckStatus, &w::EditorWidget::valueChanged, this, [this] { ckStatusPropertiesChange(); });
    // Until this is set, ControlsDep, ZapiszDlaRozliczen, ckStatusPropertiesChange and
    // cbFk_TkrPropertiesChange return at once, so filling the form neither looks up rates nor
    // writes to the table. It must stay after the base class has finished its own setup.
    m_gotowy = true;
    m_flagaStatusu = true;
}

void TfrFnnEdc::BeforeShow()
{
    // The visible notes editor is a copy of the header's field, whose group the constructor hides.
    // The text travels back through UWAGI in WczytajWartosci.
    meUwagi2->setValue(meUwagi->value());
    if (ckNowy->isChecked()) {
        // The provisional row carries no issue date: the program's day, so that the code, the
        // report's period check and the save have one.
        if (!DataWystawienia().isValid())
            dtData_Wystawienia->setValue(
                QDateTime(AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate(), QTime()));
        UstawSerieDlaRaportu();
    }
    // The register can be changed only while the operation is new.
    cbFk_Rbn->setEnabled(ckNowy->isChecked());
    ZmienKontrahenta();
    // Run by hand once, since no change signal has to come for a register that was already chosen.
    // It sets the currency labels, the reports and the groups that depend on the register's kind.
    ControlsDep(3);
    // When the form is opened to settle the operation, the status and the register are fixed.
    // Disabling the status box also makes ckStatusPropertiesChange ignore it.
    if (AppLog::vynValue(Params, QStringLiteral("ROZLICZ")) == u"1") {
        ckStatus->setEnabled(false);
        cbFk_Rbn->setEnabled(false);
    }
    TfrDokumentyEdc::BeforeShow();
    // The register's kind and currency have shown or hidden groups since the first sizing.
    if (RosnieDoTresci)
        SetFormWeightAndHeight();
    PokazPrzyciskRbn();
}

void TfrFnnEdc::UstawKontrolki()
{
    UstawKontrolkiWspolne();
}

int TfrFnnEdc::Rejestr() const
{
    // Gives 0 until PrzypiszKontrolki has created the picker's link, which callers treat as no
    // register.
    return m_rejestr ? m_rejestr->GetId() : 0;
}

QString TfrFnnEdc::DaneRejestru(const QString &kolumna) const
{
    // Reads the stored row at each call, so the answer follows the picker's present choice. It is
    // empty without a register.
    return Rejestr() > 0 ? fnnPole("MI_RBN", kolumna, QString::number(Rejestr())) : QString();
}

// Brings the fields that depend on a changed one up to date: section 1 looks up the exchange rate,
// section 2 follows the issue date, section 3 follows the register.
void TfrFnnEdc::ControlsDep(int sekcja)
{
    if (!m_gotowy)
        return;
    if (sekcja == 1) {
        auto *logika = dynamic_cast<LogFnn *>(LogicObject);
        if (!logika)
            return;
        // The rate is asked for by rate type, day and the register's currency; the answer may
        // carry an earlier or other day than the one asked for, which is why the date is set again
        // below.
        TAppMapa we{{QStringLiteral("PI_TKR_ID"), QString::number(m_typKursu ? m_typKursu->GetId() : 0)},
                    {QStringLiteral("PI_DATA"), vyn::rtl::DateToStr(dtWaluta_Data_Kurs->value().toDateTime().date())},
                    {QStringLiteral("PI_WLT_ID"), DaneRejestru(QStringLiteral("FK_WLT"))}};
        TAppMapa wynik;
        // No rate found (the procedure has said so): the rate and date shown stay.
        if (logika->PobierzKurs(we, wynik) <= 0)
            return;
        const QString kurs = AppLog::vynValue(&wynik, QStringLiteral("PO_KURS")).trimmed();
        const QDate data = fnnData(AppLog::vynValue(&wynik, QStringLiteral("PO_DATA_KURSU")));
        // The rate and its day are taken together or not at all, so the form never pairs a new
        // rate with an old date.
        if (kurs.isEmpty() || !data.isValid())
            return;
        meWaluta_Kurs->setValue(AppLog::vynStrToDouble(kurs, 0));
        // A null QTime with a valid date means midnight in Qt.
        dtWaluta_Data_Kurs->setValue(QDateTime(data, QTime()));
    } else if (sekcja == 2) {
        // The new day may fall outside the chosen report, so the warning is checked before the
        // date of a new operation is written for the settlements.
        PokazPrzyciskRbn();
        ZapiszDlaRozliczen();
    } else if (sekcja == 3) {
        // Two lookups: the register gives the currency's id, the id gives its code. A gap in
        // either leaves an empty text, and the labels then show "PLN".
        const QString waluta = fnnPole("MI_WLT", QStringLiteral("KOD"), DaneRejestru(QStringLiteral("FK_WLT")));
        for (QLabel *l : std::as_const(m_waluty))
            l->setText(waluta.isEmpty() ? QStringLiteral("PLN") : waluta);
        WczytajRaporty();
    }
}

// Refilters the reports for the chosen register, then arranges the form for its currency and kind.
// It reads the register's row anew, so it must run after the register picker has its new value.
void TfrFnnEdc::WczytajRaporty()
{
    TvynRecord rowne{{QStringLiteral("STATUS"), kZero}};
    // Without a register only the status condition remains, and open reports of any register are
    // offered.
    if (Rejestr() > 0)
        rowne[QStringLiteral("FK_RBN")] = QString::number(Rejestr());
    m_raport->ChangeWhere(csh::Gdzie("MI_RKB", rowne), QString());
    m_raport->ChangeId(fnnRaportDomyslny(Rejestr()).toInt());

    const QString waluta = DaneRejestru(QStringLiteral("FK_WLT"));
    const QString podstawowa = QString::number(AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
    // Rate fields make sense only for a foreign currency. If the base currency has id 1, a
    // register with FK_WLT 1 or with none hides them, and one with FK_WLT 2 shows them.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgKursy"), !waluta.isEmpty() && waluta != podstawowa);
    // RODZAJ "0" is treated as a cash desk: the caption speaks of a receipt or a disbursement by
    // the document kind's KIERUNEK, and the change calculation is shown. Any other value, an empty
    // one included, gives the transfer caption and shows the bank account items instead.
    const bool kasa = DaneRejestru(QStringLiteral("RODZAJ")) == u"0";
    if (kasa)
        lciKwota->setCaption(AppLog::vynValue(&Rodzaj, QStringLiteral("KIERUNEK")).trimmed() == u"1"
                                 ? QStringLiteral("Kwota wpłaty")
                                 : QStringLiteral("Kwota wypłaty"));
    else
        lciKwota->setCaption(QStringLiteral("Kwota przelewu"));
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgReszta"), kasa);
    for (const char *nazwa : {"lcgRachunki", "lciRachunek", "lcilaRachunek"})
        w::LayoutGroup::setItemVisible(this, QLatin1String(nazwa), !kasa);
    PokazPrzyciskRbn();
}

bool TfrFnnEdc::CzyRaportJestOtwarty(const QString &raport)
{
    // A report that does not exist gives an empty status, which is not "0", so it counts as not
    // open.
    const QString status = fnnPole("MI_RKB", QStringLiteral("STATUS"), raport.isEmpty() ? kZero : raport);
    return status == u"0";
}

// Both ends of the period count as inside: with a report from the 1st to the 10th, the 10th passes
// and the 11th fails. If any of the three dates is missing or unreadable, the answer is false.
bool TfrFnnEdc::PoprawnaData(const QString &raport, const QDate &data)
{
    const QDate od = fnnData(fnnPole("MI_RKB", QStringLiteral("DATA_WYSTAWIENIA"), raport));
    const QDate do_ = fnnData(fnnPole("MI_RKB", QStringLiteral("DATA_ZAMKNIECIA"), raport));
    return data.isValid() && od.isValid() && do_.isValid() && od <= data && data <= do_;
}

void TfrFnnEdc::PokazPrzyciskRbn()
{
    const QString raport = QString::number(m_raport ? m_raport->GetId() : 0);
    // Both conditions must hold; if either fails, the warning and the button for adding a report
    // appear together. With no report chosen the id is 0, and no such row means they are shown.
    const bool dobry = CzyRaportJestOtwarty(raport) && PoprawnaData(raport, DataWystawienia().date());
    for (const char *nazwa : {"imgAlert", "btRbnLst"})
        w::LayoutGroup::setItemVisible(this, QLatin1String(nazwa), !dobry);
}

void TfrFnnEdc::imgAlertClick()
{
    AppIF->Kom(imgAlert->toolTip(), vynKmn::kmnInformacja);
}

void TfrFnnEdc::btRbnLstClick()
{
    TLog *raporty = AppIF ? AppIF->Logs.Val(IDX("MI_RKB")) : nullptr;
    if (!raporty || Rejestr() <= 0)
        return;
    // The new report is given the chosen register in advance. The pickers are reloaded whatever
    // the outcome, so that a report just added is offered.
    TAppMapa params, wartosci{{QStringLiteral("FK_RBN"), QString::number(Rejestr())}};
    raporty->Dodaj(&params, &wartosci, this);
    WczytajRaporty();
}

void TfrFnnEdc::UstawSerieDlaRaportu()
{
    // Without a chosen report the series already in the document is left as it is.
    if (!m_raport || m_raport->GetId() <= 0 || !Kontrolki)
        return;
    Kontrolki->SetValueToControl(QStringLiteral("SERIA"), m_raport->GetValue(QStringLiteral("SERIA")).trimmed());
}

void TfrFnnEdc::meKwotaChange()
{
    // The cash follows the amount, so the change starts at 0. With an amount of 80 the cash
    // becomes 80, and entering 100 then gives 20. Changing the amount later replaces the cash that
    // was entered.
    meWplata->setValue(meKwota->value().toDouble());
    KwotyRozliczenia();   // the settlements page follows the amount as it is typed
}

void TfrFnnEdc::meWplataChange()
{
    // The difference is not limited: cash of 50 against an amount of 80 shows -30.
    meReszta->setValue(meWplata->value().toDouble() - meKwota->value().toDouble());
}

void TfrFnnEdc::KwotyRozliczenia()
{
    // The amount is the one in the field, saved or not, while the settled sum is the stored
    // RD_SUMA_WPLAT. With 500 typed and 120 settled, 380 remains. An empty stored sum counts as 0.
    const double kwota = meKwota->value().toDouble();
    const double rozliczono = AppLog::vynStrToDouble(fnnPole("MI_FNN", QStringLiteral("RD_SUMA_WPLAT"), PkValue), 0);
    meDoRozliczenia->setValue(kwota);
    meRozliczono->setValue(rozliczono);
    mePozostalo->setValue(kwota - rozliczono);
}

// Writes the operation's present data to its row ahead of the form's save, so that the settlements
// work on the contractor, amount and date shown. A new operation is written on every call, a saved
// one only when the call comes for the settlements page.
void TfrFnnEdc::ZapiszDlaRozliczen(bool stronaRozliczen)
{
    TvynTable *t = csh::Tabela("MI_FNN");
    const bool nowy = ckNowy->isChecked();
    if (!t || !m_gotowy || !Kontrolki || (!nowy && !stronaRozliczen))
        return;
    // A saved operation takes only its contractor, on the settlements page whose changes are
    // written at once; the amount and date wait for its save and its checks.
    TvynRecord biezace;
    // The string_view makes this a comparison of text; comparing two const char pointers directly
    // would compare addresses.
    for (const char *kolumna : {"FK_KNT", "KWOTA", "DATA_WYSTAWIENIA"})
        if (nowy || std::string_view(kolumna) == "FK_KNT")
            biezace[QLatin1String(kolumna)] = Kontrolki->GetValueFromControl(QLatin1String(kolumna));
    QString pole;
    // The record is remembered again only in edit mode and only after a write that succeeded.
    if (t->UpdatePk(&biezace, pole, PkValue, false, false) > 0 && LogicObject && TrybEdycji)
        LogicObject->ZapamietajRekord(PkValue);   // the form's own write, not another user's change
}

bool TfrFnnEdc::MaRozliczenia() const
{
    // Without the settlements table the answer is false, the same as for an operation with no
    // settlements.
    TvynTable *t = csh::Tabela("MI_RZR2FNN");
    return t && t->RecExists(csh::Gdzie("MI_RZR2FNN", {{QStringLiteral("FK_FNN"), PkValue}}));
}

// Stores the status as soon as the box is clicked, without waiting for the form's save, and
// refuses to clear it while settlements exist.
void TfrFnnEdc::ckStatusPropertiesChange()
{
    if (!m_gotowy || !m_flagaStatusu || !ckStatus->isEnabled())
        return;
    // The state is read from the QCheckBox inside the editor, which is also the one that has to be
    // set back when the change is refused.
    auto *pole = ckStatus->findChild<QCheckBox *>();
    if (!pole)
        return;
    const bool zaznaczony = pole->isChecked();
    if (!zaznaczony && MaRozliczenia()) {
        // Setting the box back raises its change signal again; with the flag down that second call
        // returns at once instead of writing the status. The flag must go up again before the
        // return, or later clicks would be ignored.
        m_flagaStatusu = false;
        pole->setChecked(true);
        m_flagaStatusu = true;
        AppIF->Kom(QStringLiteral("Przed zmianą statusu należy usunąć wszystkie rozliczenia operacji finansowej"),
                   vynKmn::kmnInformacja);
        return;
    }
    TvynTable *t = csh::Tabela("MI_FNN");
    TvynRecord status{{QStringLiteral("STATUS"), zaznaczony ? QStringLiteral("1") : kZero}};
    QString kolumna;
    if (t)
        t->UpdatePk(&status, kolumna, PkValue, false, false);
}

void TfrFnnEdc::edFk_KntPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0 || !AppIF || !m_kontrahent)
        return;
    // This only warns: the contractor can still be changed after the message.
    if (MaRozliczenia())
        AppIF->Kom(QStringLiteral("Dla wybranego dokumentu istnieją już rozliczenia. Zmiana kontrahenta może "
                                  "spowodować niezgodność dokumentu z rozliczonymi rachunkami."),
                   vynKmn::kmnInformacja);
    const int knt = IDX("MI_KNT");
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    // An id of 0 or less means nothing was picked, and the contractor stays. The details below are
    // refreshed either way.
    if (const int id = AppIF->fmLista(knt, true, knt, knt, &params, this); id > 0)
        m_kontrahent->ChangeId(id);
    ZmienKontrahenta();
    ZapiszDlaRozliczen();
}

// Shows the data and accounts of the contractor now held by m_kontrahent; it is called after each
// change made here and once before the form is shown. If the contractor's row cannot be read, the
// fields come out empty and do not keep the previous contractor's data.
void TfrFnnEdc::ZmienKontrahenta()
{
    const QString knt = QString::number(m_kontrahent ? m_kontrahent->GetId() : 0);
    TvynRecord wiersz;
    if (TvynTable *t = csh::Tabela("MI_KNT"))
        t->SelectRecordPk(&wiersz, knt, true);
    const auto pole = [&wiersz](const char *kolumna) {
        return AppLog::vynValue(&wiersz, QLatin1String(kolumna)).trimmed();
    };
    edNazwa->setValue(pole("NAZWA"));
    QStringList dane;
    // Empty parts are left out, so the address block has no blank lines.
    for (const char *kolumna : {"NAZWA", "NAZWA2", "ADRES"})
        if (!pole(kolumna).isEmpty())
            dane << pole(kolumna);
    // One of the two is enough for the line; the space between them stays even when the other is
    // missing.
    if (!pole("KOD_POCZTOWY").isEmpty() || !pole("MIASTO").isEmpty())
        dane << pole("KOD_POCZTOWY") + u' ' + pole("MIASTO");
    if (!pole("KRAJ").isEmpty())
        dane << pole("KRAJ");
    meDaneKnt->setValue(dane.join(u'\n'));

    // Only accounts with NIEAKTYWNY "0" are read, so inactive ones affect neither the message nor
    // the choice.
    TvynRecordSet aktywne;
    if (TvynTable *t = csh::Tabela("MI_RBN"))
        t->SelectRecordSet(
            &aktywne, csh::Gdzie("MI_RBN", {{QStringLiteral("FK_KNT"), knt}, {QStringLiteral("NIEAKTYWNY"), kZero}}),
            QStringLiteral("ID"), true);
    if (aktywne.size() > 1)
        laRachunek->setText(QStringLiteral("Kontrahent posiada więcej niż jeden rachunek bankowy"));
    else if (aktywne.empty())
        laRachunek->setText(QStringLiteral("Kontrahent nie posiada żadnego aktywnego rachunku bankowego"));
    else
        laRachunek->clear();
    // The account marked DOMYSLNY wins, otherwise the first in ID order is taken. With accounts 4,
    // 7 and 9 and 7 marked, 7 is shown; with none marked, 4. No active account leaves the field
    // empty.
    const auto domyslny = std::find_if(aktywne.begin(), aktywne.end(), [](TvynRecord &r) {
        return AppLog::vynValue(&r, QStringLiteral("DOMYSLNY")).trimmed() == u"1";
    });
    TvynRecord *rachunek = domyslny != aktywne.end() ? &*domyslny : (aktywne.empty() ? nullptr : &aktywne.front());
    edRachunek->setValue(rachunek ? AppLog::vynValue(rachunek, QStringLiteral("NR_RACHUNKU")).trimmed() : QString());
    // The accounts list exists only if RamkiZalezne created and registered it, so both the helper
    // and the list are tested.
    if (TxfmListaZalezna *lista = Zakladki ? Zakladki->Lista(lciRachunkiLista) : nullptr)
        lista->ChangeFkValue(knt);
}

void TfrFnnEdc::edRachunekPropertiesButtonClick()
{
    // The spaces are removed from the copied text only; the field keeps them. "12 3456 7890" is
    // copied as "1234567890".
    QGuiApplication::clipboard()->setText(edRachunek->value().toString().remove(u' '));
}

void TfrFnnEdc::edNazwaPropertiesButtonClick()
{
    QGuiApplication::clipboard()->setText(edNazwa->value().toString());
}

void TfrFnnEdc::cbFk_TkrPropertiesChange()
{
    if (!m_gotowy)
        return;
    // A new rate type starts from today's rate. The lookup is called explicitly because the date
    // may already be today, and then setting it changes nothing.
    dtWaluta_Data_Kurs->setValue(QDateTime(QDate::currentDate(), QTime()));
    ControlsDep(1);
}

void TfrFnnEdc::btKursClick()
{
    // Opens the editor for a new rate with the register's currency and the chosen rate type filled
    // in. If it ends without a saved record, the rate and date shown stay; otherwise today's rate
    // is looked up so that the new one can be taken.
    const int kwl = IDX("MI_KWL");
    if (!AppIF || !AppIF->Edits.Exs(kwl))
        return;
    TAppMapa params,
        wartosci{{QStringLiteral("FK_WLT"), DaneRejestru(QStringLiteral("FK_WLT"))},
                 {QStringLiteral("FK_TKR"), QString::number(m_typKursu ? m_typKursu->GetId() : 0)}};
    if (AppIF->Edits.Val(kwl)(kwl, false, kZero, &params, &wartosci, this) <= 0)
        return;
    dtWaluta_Data_Kurs->setValue(QDateTime(QDate::currentDate(), QTime()));
    ControlsDep(1);
}

// Collects the values for the save. The base classes fill the map first, and the lines after them
// replace or add entries, so moving them up would let the linked controls overwrite them.
void TfrFnnEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
    (*wartosci)[QStringLiteral("UWAGI")] = meUwagi2->value().toString();
    (*wartosci)[QStringLiteral("KIERUNEK")] = AppLog::vynValue(&Rodzaj, QStringLiteral("KIERUNEK")).trimmed();
    (*wartosci)[QStringLiteral("NOWY")] = kZero;
    // The cashier comes from the program's own values and not from the form; "0" is stored when
    // none is set.
    const QString kasjer = AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("KSJ_ID")) : QString();
    (*wartosci)[QStringLiteral("FK_KSJ")] = kasjer.isEmpty() ? kZero : kasjer;
    // With automatic numbering on, -1 replaces whatever number the form shows.
    if (sbAutonumerowanie->isChecked())
        (*wartosci)[QStringLiteral("NUMER")] = QStringLiteral("-1");
}
