// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrUztEdc.h"

#include "DataSet.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "LayoutGroup.h"
#include "TreeList.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uCfgSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uCtcSloty.h"
#include "uUstawieniaSmtp.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynDrzewoUprawnien.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <functional>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the editor of one user: a header and tabs for details, settings, rights, cashiers and
// mail, bound to the columns through kWiazania. The constructor lays out the controls; the
// binding, the printers and the cashier list come in later overrides, and BeforeShow reads the
// bound values to decide what is shown and enabled. WczytajWartosci turns the controls back into a
// row and drops the columns that must stay as stored. The rights tree bypasses that row: a click
// switches the right at once through a slot of the logic, and the query is then refreshed.
const QString kPrawoAdmUzt = QStringLiteral("UPR_ADM_UZT");
// The caption of entry 0 of the printer combo. It is not stored: WczytajWartosci saves a null
// value for it.
const QString kWgStanowiska = QStringLiteral("Według ustawień stanowiska");
const QString kOpisPola = QStringLiteral("opis...");
// Must equal the name the constructor gives the cashiers' page, because ControlsDep(1) finds the
// page by it.
const QString kKasjerzy = QStringLiteral("lcgKasjerzy");

using R = vyn::views::RodzajPola;

// The bindings in their order; an id combo (R::Inny, but NOWY) has its id as the default.
constexpr vyn::views::PoleFormularza kWiazania[] = {
    {"KOD", "edKod", R::Tekst, "", 35, true},
    {"NAZWA", "edNazwa", R::Tekst, "", 100, true},
    {"HASLO", "edHaslo", R::Tekst, "", 32, true},
    {"QVR_2ANULUJ", "ckQvr_2anuluj", R::Flaga, "1", 10, true},
    {"MGZ_DOMYSLNY", "cbMgz_Domyslny", R::Inny, "0", 10, true},
    {"DKM_SERIA_DOMYSLNA", "edDkm_Seria_Domyslna", R::Tekst, "", 6, true},
    {"DEW_OBSLUGA_TERMINU_WAZNOSCI", "ckDew_Obsluga_Terminu_Waznosci", R::Flaga, "0", 10, true},
    {"EMAIL", "edEmail", R::Tekst, "", 200, true},
    {"FK_RBN", "cbFk_Rbn", R::Inny, "1", 10, true},
    {"ADMINISTRATOR", "ckAdministrator", R::Flaga, "0", 10, false},
    {"VYN", "ckVyn", R::Flaga, "1", 10, true},
    {"NIEAKTYWNY", "ckNieaktywny", R::Flaga, "0", 10, true},
    {"KASJER", "ckKasjer", R::Flaga, "0", 10, true},
    {"WYDRUKI", "rgWydruki", R::Opcje, "0", 10, true},
    {"FK_PCZ_MAGAZYNOWY", "cbFk_Pcz_Magazynowy", R::Inny, "0", 10, true},
    {"FK_PCZ_HANDLOWY", "cbFk_Pcz_Handlowy", R::Inny, "0", 10, true},
    {"FK_PCZ_ZAMOWIENIE", "cbFk_Pcz_Zamowienie", R::Inny, "0", 10, true},
    {"NOWY", "ckNowy", R::Inny, "1", 10, true},
    {"AUTOMATYCZNE_TWORZENIE_DOK", "ckAutomatyczne_Tworzenie_Dokumentow", R::Flaga, "1", 10, true},
    {"SMTP_SERVER", "edSmtp_Server", R::Tekst, "", 100, true},
    {"SMTP_PASSWORD", "edSmtp_Password", R::Tekst, "", 100, true},
    {"SMTP_PORT_NUMBER", "edSmtp_Port_Number", R::Kalkulator, "0", 10, true},
    {"SMTP_SECURE_CONNECTION", "rgSmtp_Secure_Connection", R::Opcje, "0", 10, true},
    {"SMTP_LOGIN", "edSmtp_Login", R::Tekst, "", 100, true},
    {"SERWER_LOKALNY", "ckSerwer_Lokalny", R::Flaga, "1", 10, true},
    {"UZYTKOWNIK_LOKALNY", "ckUzytkownik_Lokalny", R::Flaga, "1", 10, true},
    {"FK_PCZ_PRODUKCYJNY", "cbFk_Pcz_Produkcyjny", R::Inny, "0", 10, true},
    {"FK_PCZ_TRANSPORTOWY", "cbFk_Pcz_Transportowy", R::Inny, "0", 10, true},
    {"SPRZEDAZ_BEZ_LISTY_ASORTYMENTU", "ckSprzedaz_Bez_Listy_Asortymentu", R::Flaga, "1", 10, true},
    {"PRZYJECIE_BEZ_LISTY_ASORTYMENTU", "ckPrzyjecie_Bez_Listy_Asortymentu", R::Flaga, "1", 10, true},
    {"DRUKARKA_DOMYSLNA", "cbDrukarka_Domyslna", R::ListaTekstu, "", 100, true},
    {"POW_MAIL_AWARIE", "ckPow_Mail_Awarie", R::Flaga, "0", 10, true},
};

// The display-period combos with their captions.
constexpr std::pair<const char *, const char *> kOkresy[] = {
    {"cbFk_Pcz_Magazynowy", "magazynowych"},     {"cbFk_Pcz_Handlowy", "handlowych"},
    {"cbFk_Pcz_Zamowienie", "zamówień"},         {"cbFk_Pcz_Produkcyjny", "produkcyjnych"},
    {"cbFk_Pcz_Transportowy", "transportowych"},
};

// Where an id combo's rows come from: the table record, the column shown, the order.
struct ZrodloListy
{
    // The name of a constant that IConst resolves to the table's index, not the name of a database
    // table.
    const char *identyfikator;
    const char *kolumna;
    const char *kolejnosc;
};

// Any combo without a branch of its own falls through to the periods, so a new id combo with
// another source needs a branch here. ckNowy is also of kind R::Inny but is bound before this is
// asked.
ZrodloListy zrodlo(const QString &kontrolka)
{
    if (kontrolka == u"cbMgz_Domyslny")
        return {"MI_MGZ", "KOD", ""};
    if (kontrolka == u"cbFk_Rbn")
        return {"MI_RBN", "KOD", ""};
    // The periods' table keeps their order in NUMER.
    return {"MI_PCZ", "OPIS", "NUMER"};
}

w::CheckBoxEdit *flaga(const QString &nazwa, const QString &podpis)
{
    return vyn::views::Flaga(nazwa, podpis);
}

// The login password, its confirmation and the SMTP password all get their masked field here.
w::TextEdit *haslo(const QString &nazwa)
{
    return Edytor<w::TextEdit>(nazwa, w::EditKind::Text, [](w::EditProperties &e) { e.password = true; });
}

w::LayoutGroup *stronaZakladki(const char *nazwa, const QString &tytul)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Vertical);
    g->setCaption(tytul);
    return g;
}

// A control on its own line without a caption.
void bezPodpisu(w::LayoutGroup *grupa, const QString &nazwa, QWidget *kontrolka)
{
    Pozycja(grupa, nazwa, QString(), kontrolka)->setCaptionVisible(false);
}

// Null for a missing field and also when its inner widget is no line edit, so the caller has to
// test the result.
QLineEdit *linia(w::TextEdit *pole)
{
    return pole ? qobject_cast<QLineEdit *>(pole->inputWidget()) : nullptr;
}

// Tolerates null in the same way as linia; each use of the printer combo tests the result first.
QComboBox *lista(w::ComboBoxEdit *pole)
{
    return pole ? qobject_cast<QComboBox *>(pole->inputWidget()) : nullptr;
}

// 0 without AppData. BeforeShow compares it with PkValue to recognise the user's own row.
int idZalogowanego()
{
    return AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")).toInt() : 0;
}

// Used when WczytajWartosci enciphers a newly typed SMTP password; the constant is read afresh on
// each call.
QString kluczHasel()
{
    return AppConst ? AppConst->Const(QStringLiteral("SMTP_PASS_KEY")) : QString();
}

}   // namespace

TfrUztEdc::TfrUztEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frUztEdc"));
    zbudujNaglowek();
    lcgZakladki = new w::LayoutGroup(QStringLiteral("lcgZakladki"), w::LayoutGroup::Tabbed);
    lcgZakladki->addItem(zbudujSzczegoly());
    lcgZakladki->addItem(zbudujUstawienia());
    lcgZakladki->addItem(zbudujUprawnienia());
    // This page starts with an empty item. RamkiZalezne looks for lciKasjerzy by name and
    // registers the cashier list in it, so the name must stay the same in both places.
    auto *kasjerzy = stronaZakladki("lcgKasjerzy", QStringLiteral("Kasjerzy"));
    auto *lciKasjerzy = new w::LayoutItem(QStringLiteral("lciKasjerzy"), QStringLiteral("Kasjerzy"));
    lciKasjerzy->setCaptionVisible(false);
    kasjerzy->addItem(lciKasjerzy, 1);
    lcgZakladki->addItem(kasjerzy);
    lcgZakladki->addItem(zbudujPoczte());
    lcgMainControls->addItem(lcgZakladki, 1);
    zbudujUkryte();

    // The rights of the user the editor was opened on, read in the users' transaction.
    iqUztUpr = std::make_unique<vyn::fb::FbQuery>();
    iqUztUpr->setObjectName(QStringLiteral("iqUztUpr"));
    iqUztUpr->setSql(
        QStringLiteral("SELECT * FROM V_UZYTKOWNICY_UPRAWNIENIA WHERE ID = :ID ORDER BY KOLEJNOSC, FK_UPR"));
    // The user's ID is fixed here once. The query stays closed until BeforeShow has given it the
    // transaction to read in.
    iqUztUpr->setParam(QStringLiteral("ID"), PkValue.toInt());
    dsUztUpr = std::make_unique<vyn::rtl::DataSource>(iqUztUpr.get());
    dbtlUprawnienia->setDataSource(dsUztUpr.get());
    // BeforeShow sets the title again, with another wording when Nowy holds.
    vyn::views::TytulFormularza(*this, QStringLiteral(" · EDYCJA UŻYTKOWNIKA · "));
}

// The query and its source are members and die with this class, before the QWidget base deletes
// its child widgets. The tree would otherwise be left pointing at a destroyed source.
TfrUztEdc::~TfrUztEdc()
{
    // The tree lets its source go before the query does.
    if (dbtlUprawnienia)
        dbtlUprawnienia->setDataSource(nullptr);
}

void TfrUztEdc::zbudujNaglowek()
{
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    ckNieaktywny = flaga(QStringLiteral("ckNieaktywny"), QStringLiteral("Nieaktywny"));
    ckAdministrator = flaga(QStringLiteral("ckAdministrator"), QStringLiteral("Administrator"));
    ckKasjer = flaga(QStringLiteral("ckKasjer"), QStringLiteral("Kasjer/Sprzedawca"));
    // Both boxes start disabled. BeforeShow enables ckKasjer for a holder of UPR_ADM_UZT, while
    // ckAdministrator only displays its flag here and WczytajWartosci drops its column.
    ckAdministrator->setEnabled(false);
    ckKasjer->setEnabled(false);
    auto *login = new w::LayoutGroup(QStringLiteral("lcgLogin"), w::LayoutGroup::Horizontal);
    Pozycja(login, QStringLiteral("Kod"), QStringLiteral("Login"), edKod);
    bezPodpisu(login, QStringLiteral("Nieaktywny"), ckNieaktywny);
    auto *status = new w::LayoutGroup(QStringLiteral("lcgStatus"), w::LayoutGroup::Horizontal);
    Pozycja(status, QStringLiteral("Administrator"), QStringLiteral("Status"), ckAdministrator);
    bezPodpisu(status, QStringLiteral("Kasjer"), ckKasjer);
    lcgMainHeaderControls->addItem(login);
    lcgMainHeaderControls->addItem(status);
    // Ticking the box shows the Kasjerzy tab at once, and unticking hides it, through
    // ControlsDep(1).
    connect(ckKasjer, &w::EditorWidget::valueChanged, this, &TfrUztEdc::ckKasjerClick);
}

QWidget *TfrUztEdc::zbudujSzczegoly()
{
    auto *g = stronaZakladki("lcgSzczegoly", QStringLiteral("Szczegóły"));
    edEmail = Edytor<w::TextEdit>(QStringLiteral("edEmail"), w::EditKind::Text);
    edHaslo = haslo(QStringLiteral("edHaslo"));
    // Has no entry in kWiazania and so no column: it only confirms edHaslo, and BeforeShow fills
    // it from there.
    edHaslo2 = haslo(QStringLiteral("edHaslo2"));
    // Not bound to a column. It is the switch that decides whether WczytajWartosci writes HASLO or
    // leaves the stored one alone.
    ckHaslo = new QCheckBox(QStringLiteral("Zmień hasło"));
    ckHaslo->setObjectName(QStringLiteral("ckHaslo"));
    Pozycja(g, QStringLiteral("Nazwa"), QStringLiteral("Imię i nazwisko"),
            Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text));
    Pozycja(g, QStringLiteral("Email"), QStringLiteral("Adres e-mail"), edEmail);
    Pozycja(g, QStringLiteral("ckHaslo"), QStringLiteral(" "), ckHaslo);
    Pozycja(g, QStringLiteral("Haslo"), QStringLiteral("Hasło"), edHaslo);
    Pozycja(g, QStringLiteral("Haslo2"), QStringLiteral("Potwierdzenie hasła"), edHaslo2);
    auto *awarie =
        flaga(QStringLiteral("ckPow_Mail_Awarie"), QStringLiteral("Powiadamiaj e-mailem o nowych zgłoszeniach awarii"));
    bezPodpisu(g, QStringLiteral("Pow_Mail_Awarie"), awarie);
    // The item is found under its name with lci in front. Hiding it does not unbind the box, so
    // POW_MAIL_AWARIE still has its control.
    w::LayoutGroup::setItemVisible(g, QStringLiteral("lciPow_Mail_Awarie"), false);
    g->addItem(new QWidget, 1);   // the fields at the top, the room below them
    connect(ckHaslo, &QCheckBox::clicked, this, &TfrUztEdc::ckHasloClick);
    // Both fields report to the same check, so the confirm button is right whichever of them is
    // typed last.
    for (w::TextEdit *pole : {edHaslo, edHaslo2})
        if (QLineEdit *l = linia(pole))
            connect(l, &QLineEdit::textChanged, this, &TfrUztEdc::edHasloPropertiesChange);
    return g;
}

QWidget *TfrUztEdc::zbudujUstawienia()
{
    auto *g = stronaZakladki("lcgUstawienia", QStringLiteral("Ustawienia"));
    Pozycja(g, QStringLiteral("Mgz_Domyslny"), QStringLiteral("Magazyn startowy"),
            Edytor<w::ComboBoxEdit>(QStringLiteral("cbMgz_Domyslny"), w::EditKind::ComboBox));
    Pozycja(g, QStringLiteral("Dkm_Seria_Domyslna"), QStringLiteral("Seria dokumentów"),
            Edytor<w::TextEdit>(QStringLiteral("edDkm_Seria_Domyslna"), w::EditKind::Text));
    Pozycja(g, QStringLiteral("Fk_Rbn"), QStringLiteral("Rejestr kasowy"),
            Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Rbn"), w::EditKind::ComboBox));
    cbDrukarka_Domyslna = Edytor<w::ComboBoxEdit>(QStringLiteral("cbDrukarka_Domyslna"), w::EditKind::ComboBox,
                                                  [](w::EditProperties &e) { e.fixedList = true; });
    Pozycja(g, QStringLiteral("Drukarka_Domyslna"), QStringLiteral("Drukarka domyślna"), cbDrukarka_Domyslna);
    Pozycja(g, QStringLiteral("Wydruki"), QStringLiteral(" Opcje drukowania "),
            vyn::views::Opcje(QStringLiteral("rgWydruki"), {"Z podglądem wydruku", "Bez podglądu wydruku"}));
    auto *okresy = new w::LayoutGroup(QStringLiteral("lcgOkresy"), w::LayoutGroup::Vertical);
    okresy->setCaption(QStringLiteral("Domyślny okres wyświetlania dla dokumentów"));
    // mid(2) drops the cb prefix for the item's name: cbFk_Pcz_Handlowy becomes Fk_Pcz_Handlowy.
    for (const auto &[nazwa, podpis] : kOkresy)
        Pozycja(okresy, QLatin1String(nazwa).mid(2), QString::fromUtf8(podpis),
                Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox));
    g->addItem(okresy);
    auto *partie = new w::LayoutGroup(QStringLiteral("lcgPartie"), w::LayoutGroup::Vertical);
    partie->setCaption(QStringLiteral("Zakładka 'Partie' w module MAGAZYN"));
    const std::pair<const char *, const char *> wylaczone[] = {
        {"ckAutomatyczne_Tworzenie_Dokumentow", "Włącz domyślnie automatyczne tworzenie dokumentów"},
        {"ckSprzedaz_Bez_Listy_Asortymentu", "Sprzedaż/wydanie tylko na podstawie kodów asortymentu"},
        {"ckPrzyjecie_Bez_Listy_Asortymentu", "Przyjęcia magazynowe tylko na podstawie kodów asortymentu"},
    };
    // The first box goes into the partie group, which is added to the page straight after it; the
    // other two land on the page itself, below the group. The test compares pointers, not texts,
    // and holds because nazwa is a copy of the pointer stored in the array.
    for (const auto &[nazwa, podpis] : wylaczone) {
        w::CheckBoxEdit *ck = flaga(QLatin1String(nazwa), QString::fromUtf8(podpis));
        bezPodpisu(nazwa == wylaczone[0].first ? partie : g, QLatin1String(nazwa).mid(2), ck);
        if (nazwa == wylaczone[0].first)
            g->addItem(partie);
        ck->setEnabled(false);
        connect(ck, &w::EditorWidget::valueChanged, this, &TfrUztEdc::ckKasjerClick);
    }
    return g;
}

QWidget *TfrUztEdc::zbudujUprawnienia()
{
    auto *g = stronaZakladki("lcgUprawnienia", QStringLiteral("Uprawnienia"));
    dbtlUprawnienia = new w::TreeList;
    dbtlUprawnienia->setObjectName(QStringLiteral("dbtlUprawnienia"));
    // The columns are handed over by position, so their order matters as much as their names. The
    // image list that comes back is kept in a member for the tree's state images.
    ilUztUpr = vyn::views::UstawDrzewoUprawnien(
        *dbtlUprawnienia,
        {QStringLiteral("AKTYWNE"), QStringLiteral("FK_UPR"), QStringLiteral("ID"), QStringLiteral("FK_RODZIC")});
    // Each rebuild of the tree sets the states of its nodes again.
    connect(dbtlUprawnienia, &w::TreeList::rebuilt, this, &TfrUztEdc::odswiezStany);
    connect(dbtlUprawnienia, &w::TreeList::stateImageClicked, this, &TfrUztEdc::dbtlUprawnieniaClick);
    auto *pozycja = new w::LayoutItem(QStringLiteral("lciUprawnienia"), QString(), dbtlUprawnienia);
    pozycja->setCaptionVisible(false);
    pozycja->setFillsVertically(true);
    g->addItem(pozycja, 1);
    return g;
}

QWidget *TfrUztEdc::zbudujPoczte()
{
    auto *g = stronaZakladki("lcgPoczta", QStringLiteral("Poczta"));
    auto *serwer = new w::LayoutGroup(QStringLiteral("lcgSerwer"), w::LayoutGroup::Vertical);
    serwer->setCaption(QStringLiteral("Konfiguracja serwera"));
    ckSerwer_Lokalny = flaga(QStringLiteral("ckSerwer_Lokalny"), QStringLiteral("Użyj ustawień indywidualnych"));
    ckUzytkownik_Lokalny =
        flaga(QStringLiteral("ckUzytkownik_Lokalny"), QStringLiteral("Użyj ustawień indywidualnych"));
    edSmtp_Password = haslo(QStringLiteral("edSmtp_Password"));
    // Like ckHaslo, a switch without a column: it decides whether WczytajWartosci writes
    // SMTP_PASSWORD.
    ckHasloSmtp = new QCheckBox(QStringLiteral("Zmień hasło"));
    ckHasloSmtp->setObjectName(QStringLiteral("ckHasloSmtp"));
    bezPodpisu(serwer, QStringLiteral("Serwer_Lokalny"), ckSerwer_Lokalny);
    Pozycja(serwer, QStringLiteral("Smtp_Server"), QStringLiteral("Nazwa serwera SMTP"),
            Edytor<w::TextEdit>(QStringLiteral("edSmtp_Server"), w::EditKind::Text));
    // No decimals, as a port is a whole number.
    Pozycja(serwer, QStringLiteral("Smtp_Port_Number"), QStringLiteral("Numer portu"),
            Edytor<w::CalcEdit>(QStringLiteral("edSmtp_Port_Number"), w::EditKind::Calc,
                                [](w::EditProperties &e) { e.decimalPlaces = 0; }));
    bezPodpisu(serwer, QStringLiteral("Uzytkownik_Lokalny"), ckUzytkownik_Lokalny);
    Pozycja(serwer, QStringLiteral("Smtp_Login"), QStringLiteral("Nazwa użytkownika"),
            Edytor<w::TextEdit>(QStringLiteral("edSmtp_Login"), w::EditKind::Text));
    auto *hasloSmtp = new w::LayoutGroup(QStringLiteral("lcgHasloSmtp"), w::LayoutGroup::Horizontal);
    Pozycja(hasloSmtp, QStringLiteral("Smtp_Password"), QStringLiteral("Hasło"), edSmtp_Password);
    bezPodpisu(hasloSmtp, QStringLiteral("ckHasloSmtp"), ckHasloSmtp);
    serwer->addItem(hasloSmtp);
    auto *bezpieczne = vyn::views::Opcje(QStringLiteral("rgSmtp_Secure_Connection"), {"Nie", "SSL", "TLS"});
    Pozycja(serwer, QStringLiteral("Smtp_Secure_Connection"), QStringLiteral("Bezpieczne połączenie"), bezpieczne);
    btTest = new QPushButton(QStringLiteral("Test połączenia"));
    btTest->setObjectName(QStringLiteral("btTest"));
    btWiadomoscTestowa = new QPushButton(QStringLiteral("Wyślij wiadomość testową"));
    btWiadomoscTestowa->setObjectName(QStringLiteral("btWiadomoscTestowa"));
    auto *przyciski = new QWidget;
    auto *h = new QHBoxLayout(przyciski);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch(1);
    h->addWidget(btTest);
    h->addWidget(btWiadomoscTestowa);
    bezPodpisu(serwer, QStringLiteral("Przyciski"), przyciski);
    g->addItem(serwer);
    g->addItem(new QWidget, 1);
    connect(ckSerwer_Lokalny, &w::EditorWidget::valueChanged, this, &TfrUztEdc::ckSerwer_LokalnyClick);
    connect(ckUzytkownik_Lokalny, &w::EditorWidget::valueChanged, this, &TfrUztEdc::ckUzytkownik_LokalnyClick);
    connect(ckHasloSmtp, &QCheckBox::clicked, this, &TfrUztEdc::ckHasloSmtpClick);
    connect(btTest, &QPushButton::clicked, this, &TfrUztEdc::btTestClick);
    connect(btWiadomoscTestowa, &QPushButton::clicked, this, &TfrUztEdc::btWiadomoscTestowaClick);
    return g;
}

// Bound, written back as loaded, never shown.
void TfrUztEdc::zbudujUkryte()
{
    // The container is a child of the frame, so the hidden controls can still be found by name
    // when PrzypiszKontrolki binds them.
    auto *ukryte = new QWidget(this);
    ukryte->setObjectName(QStringLiteral("paUkryte"));
    ukryte->hide();
    auto *v = new QVBoxLayout(ukryte);
    // Though hidden, this box is read through zaznaczone: BeforeShow does not let such a user be
    // made inactive, and UpdateUprUzt keeps UPR_ADM_UZT switched on for him. WczytajWartosci
    // removes the column from the row.
    ckVyn = flaga(QStringLiteral("ckVyn"), QStringLiteral("VYN"));
    v->addWidget(ckVyn);
    v->addWidget(
        flaga(QStringLiteral("ckQvr_2anuluj"), QStringLiteral("Zamykanie okna edycji po dwukrotnym naciśnięciu ESC")));
    v->addWidget(flaga(QStringLiteral("ckDew_Obsluga_Terminu_Waznosci"),
                       QStringLiteral("Domyślnie zaznaczony termin ważności partii na dokumentach przyjęcia")));
}

// Makes one link for each entry of kWiazania and registers them together. WiazaniePola serves the
// plain kinds; for R::Inny its result is replaced below by a link made here.
void TfrUztEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const vyn::views::PoleFormularza &b : kWiazania) {
        const QString nazwa = QLatin1String(b.kontrolka);
        TvynDbControl2 *c = vyn::views::WiazaniePola(*this, b);
        // Has to come before the general R::Inny branch, which would look for a ComboBoxEdit under
        // this name, while ckNowy is a check box.
        if (b.rodzaj == R::Inny && nazwa == u"ckNowy") {
            c = new TvynDbQCheckBox2(ckNowy, true);
        } else if (b.rodzaj == R::Inny) {
            auto *id = new TvynComboBoxId2(findChild<w::ComboBoxEdit *>(nazwa), QLatin1String(b.domyslna), false);
            const ZrodloListy z = zrodlo(nazwa);
            // Without the interface or the table the combo is still bound, only without a view to
            // list its rows.
            if (TvynTable *t = AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(z.identyfikator))) : nullptr) {
                QString warunek;
                if (nazwa == u"cbFk_Rbn") {
                    // Limits the register combo to the rows with FK_BNK equal to 1; the other id
                    // combos pass an empty condition.
                    const TvynRecord bank{{QStringLiteral("FK_BNK"), QStringLiteral("1")}};
                    warunek = t->MakeWhere(&bank, QString());
                }
                id->SetView(t, QLatin1String(z.kolumna), warunek, QLatin1String(z.kolejnosc));
            }
            c = id;
        }
        m[QLatin1String(b.kolumna)] = {c, nazwa == u"edKod" ? QStringLiteral("Login") : kOpisPola, b.dlugosc,
                                       b.wlaczona};
    }
    RejestrujKontrolki(&m);
}

void TfrUztEdc::AfterCreate()
{
    // Done before the base class's step, so that the printer entries are already in the combo when
    // it runs.
    WypelnijComboDrukarkaDomyslna();
    TxfrEdycja::AfterCreate();
}

void TfrUztEdc::RamkiZalezne()
{
    // Every variant sells at its point of sale: a cashier user's cashiers are kept here.
    Zakladki = std::make_unique<TvynZakladki>(lcgZakladki);
    // Zakladki exists from here on, even when no cashier list is registered and the method returns
    // early.
    const int kasjerzy = IDX("MI_KSJ");
    if (!AppIF || !AppIF->ListFrames.Exs(kasjerzy))
        return;
    // Read and written in the user's transaction: a new user's cashiers point at his unsaved row.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_UZT")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    // The two field parameters tie the list to this user, FK_UZT = PkValue. A frame of another
    // type makes the cast null and is not registered.
    if (auto *l = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(kasjerzy, kasjerzy, kasjerzy, &params, this)))
        Zakladki->Rejestruj(l, findChild<w::LayoutItem *>(QStringLiteral("lciKasjerzy")));
}

// Puts the controls into their first state from the values already bound. The order matters: the
// user's boxes are ticked and ControlsDep(2) has run before UstawHaslo and UstawHasloSmtp read
// them.
void TfrUztEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    vyn::views::TytulFormularza(
        *this, Nowy ? QStringLiteral(" · NOWY UŻYTKOWNIK · ") : QStringLiteral(" · EDYCJA UŻYTKOWNIKA · "));
    // The signals report later changes only, so the state that goes with the loaded values is set
    // by hand.
    for (int sekcja : {1, 2, 3})
        ControlsDep(sekcja);
    // Equal texts in both fields keep the confirm button enabled as long as the password is not
    // being changed.
    edHaslo2->setText(edHaslo->text());
    // The rights in the users' transaction: what the editor switches is seen at once.
    TvynTable *uzytkownicy = AppIF ? AppIF->Tables.Val(IDX("MI_UZT")) : nullptr;
    // Only a table on this database layer has a transaction to lend. With any other the query
    // stays closed and the tree has no rows.
    if (auto *t = uzytkownicy ? dynamic_cast<TvynDbTechIBC *>(uzytkownicy->getDbT()) : nullptr) {
        iqUztUpr->setTransaction(t->getTransaction());
        iqUztUpr->open();
    }
    dbtlUprawnienia->fullExpand();
    const bool administruje = LogCommon::Uprawnienie(kPrawoAdmUzt, QString());
    // Nobody is made inactive here who is an administrator, has VYN set or is the person logged
    // in. With user 7 logged in, the box stays disabled on row 7; on row 8 it is enabled if
    // neither flag is set and the right is held.
    ckNieaktywny->setEnabled(administruje && !zaznaczone("ADMINISTRATOR") && !zaznaczone("VYN")
                             && PkValue.toInt() != idZalogowanego());
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgUprawnienia"), administruje);
    // Who administers the users makes a user a cashier, so that the point of sale can log cashiers in.
    ckKasjer->setEnabled(administruje);
    // A new user has no earlier password to keep, so the choice is hidden and counts as ticked.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcickHaslo"), !Nowy);
    if (Nowy)
        ckHaslo->setChecked(true);
    ckHaslo->setText(Nowy ? QStringLiteral("Ustaw hasło") : QStringLiteral("Zmień hasło"));
    // setChecked does not emit clicked, so the handler's work has to be called directly.
    UstawHaslo();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcickHasloSmtp"), !Nowy);
    if (Nowy)
        ckHasloSmtp->setChecked(true);
    // Reads whether ckHasloSmtp is enabled, which ControlsDep(2) has set above; before that call
    // the password field could open for a user without an account of his own.
    UstawHasloSmtp();
    // Kept apart from the loop above because it sets a value, the printer of a new user, instead
    // of enabling or showing controls.
    ControlsDep(4);
}

// Sections 1 to 3 work out everything from the present values and remember nothing, so they can be
// repeated after each change: 1 the cashiers' tab, 2 the mail account, 3 the mail server. Section
// 4 chooses the printer.
void TfrUztEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 1: w::LayoutGroup::setItemVisible(this, kKasjerzy, zaznaczone("KASJER")); break;
    case 2: {
        const bool wlasny = zaznaczone("UZYTKOWNIK_LOKALNY");
        findChild<QWidget *>(QStringLiteral("edSmtp_Login"))->setEnabled(wlasny);
        ckHasloSmtp->setEnabled(wlasny);
        // Needs both boxes: with an own account but the change unticked, the login can be edited
        // while the password stays locked.
        edSmtp_Password->setEnabled(wlasny && ckHasloSmtp->isChecked());
        break;
    }
    case 3: {
        const bool wlasny = zaznaczone("SERWER_LOKALNY");
        // The controls are found by name and used without a test, so these names must match the
        // ones given in zbudujPoczte.
        for (const char *nazwa : {"edSmtp_Server", "edSmtp_Port_Number", "rgSmtp_Secure_Connection"})
            findChild<QWidget *>(QLatin1String(nazwa))->setEnabled(wlasny);
        break;
    }
    case 4:
        // Entry 0 is the workstation's setting, so a new user starts without a printer of his own.
        // An existing user's choice is left alone.
        if (QComboBox *c = lista(cbDrukarka_Domyslna); Nowy && c && c->count() > 0)
            c->setCurrentIndex(0);
        break;
    default: break;
    }
}

void TfrUztEdc::UstawHaslo()
{
    vyn::views::UstawPolaHasla(ckHaslo->isChecked(), {edHaslo, edHaslo2});
    // textChanged comes only when a text really changes, so the button is also set here directly.
    edHasloPropertiesChange();
}

void TfrUztEdc::UstawHasloSmtp()
{
    const bool zmiana = ckHasloSmtp->isChecked();
    edSmtp_Password->setEnabled(zmiana && ckHasloSmtp->isEnabled());
    // The loaded text is the stored, enciphered password, which is no basis for typing a new one;
    // a change therefore starts from an empty field.
    if (zmiana)
        edSmtp_Password->setText(QString());
}

void TfrUztEdc::ckHasloClick()
{
    UstawHaslo();
}

void TfrUztEdc::ckHasloSmtpClick()
{
    UstawHasloSmtp();
}

void TfrUztEdc::ckKasjerClick()
{
    ControlsDep(1);
}

void TfrUztEdc::ckUzytkownik_LokalnyClick()
{
    ControlsDep(2);
}

void TfrUztEdc::ckSerwer_LokalnyClick()
{
    ControlsDep(3);
}

// Confirming is possible only while both passwords agree. Two empty fields agree as well, so an
// empty password passes here and is asked about in Zatwierdz.
void TfrUztEdc::edHasloPropertiesChange()
{
    if (edHaslo && edHaslo2)
        btZatwierdz->setEnabled(edHaslo->text() == edHaslo2->text());
}

int TfrUztEdc::Zatwierdz()
{
    // Any answer but yes returns 0 before the base class is reached. Without AppIF there is nobody
    // to ask and the confirmation goes on.
    if (ckHaslo->isChecked() && edHaslo->text().isEmpty() && AppIF
        && AppIF->Kom(QStringLiteral("Wprowadzono puste hasło dla użytkownika. Czy kontynuować?"),
                      vynKmn::kmnOstrzezenie)
            != vynKmn::odpTak)
        return 0;
    return TxfrEdycja::Zatwierdz();
}

// Fills the row to be saved. Erasing a column is not the same as emptying it: an erased one is
// absent from the row, an empty one is a new value. This matters for HASLO: with the box unticked
// edHaslo holds the loaded hash, and hashing that again would change the password.
void TfrUztEdc::WczytajWartosci(TMapa *wartosci)
{
    // Without registered controls the caller's map is left as it was.
    if (!wartosci || !Kontrolki)
        return;
    *wartosci = Kontrolki->GetValuesFromControls(false);
    TMapa &w = *wartosci;
    // WstawPustyRekord starts a user with NOWY 1; a row read from this editor carries 0, whatever
    // ckNowy shows.
    w[QStringLiteral("NOWY")] = QStringLiteral("0");
    // The editor reads these two flags for its own decisions but does not offer them for saving.
    for (const char *kolumna : {"VYN", "ADMINISTRATOR"})
        w.erase(QLatin1String(kolumna));
    // The same right that enables ckKasjer in BeforeShow, asked again so that the saved row
    // depends on the right and not on the state of a control.
    if (!LogCommon::Uprawnienie(kPrawoAdmUzt, QString()))
        w.erase(QStringLiteral("KASJER"));
    // Only the salted hash is stored, never the typed text.
    if (ckHaslo->isChecked())
        w[QStringLiteral("HASLO")] = AppLog::SkrotHasla(edHaslo->text());
    else
        w.erase(QStringLiteral("HASLO"));
    // An empty password has nothing to encipher: a user without his own mail account needs no cipher.
    if (ckHasloSmtp->isChecked())
        w[QStringLiteral("SMTP_PASSWORD")] =
            edSmtp_Password->text().isEmpty() ? QString() : AppLog::EncodePass(edSmtp_Password->text(), kluczHasel());
    else
        w.erase(QStringLiteral("SMTP_PASSWORD"));
    // The calculator reads an empty field as 0, no port either.
    if (QString &port = w[QStringLiteral("SMTP_PORT_NUMBER")]; port.trimmed().isEmpty() || port.trimmed() == u"0")
        port = QStringLiteral("25");
    // Index 0 is the workstation's entry and -1 means nothing chosen; both are saved as null, not
    // as the caption shown. The marker for null is the engine's NullValue, or _@NULL when there is
    // no engine or its marker is empty.
    if (QComboBox *c = lista(cbDrukarka_Domyslna); c && c->currentIndex() <= 0)
        w[QStringLiteral("DRUKARKA_DOMYSLNA")] =
            AppDM && AppDM->DbE && !AppDM->DbE->NullValue.isEmpty() ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
}

void TfrUztEdc::WypelnijComboDrukarkaDomyslna()
{
    QComboBox *c = lista(cbDrukarka_Domyslna);
    if (!c)
        return;
    c->clear();
    // Must stay the first entry: ControlsDep(4) selects index 0 for a new user, and
    // WczytajWartosci saves index 0 as null.
    c->addItem(kWgStanowiska, kWgStanowiska);
    for (const QString &drukarka : QPrinterInfo::availablePrinterNames())
        c->addItem(drukarka, drukarka);
}

// ---- the rights tree ----

int TfrUztEdc::uprawnienie(const w::TreeListNode *wezel, const char *kolumna) const
{
    // The tree names its columns with its own name in front of the field: FK_UPR is looked up as
    // dbtlUprawnieniaFK_UPR. A value that is no number gives 0.
    return dbtlUprawnienia
        ->value(wezel, dbtlUprawnienia->columnIndex(QStringLiteral("dbtlUprawnienia") + QLatin1String(kolumna)))
        .toInt();
}

int TfrUztEdc::StanWezla(const w::TreeListNode *wezel) const
{
    return vyn::views::StanUprawnienia(*dbtlUprawnienia, wezel);
}

void TfrUztEdc::odswiezStany()
{
    vyn::views::OdswiezStanyUprawnien(*dbtlUprawnienia);
}

// Only asks the logic's slot to switch the right and leaves the tree untouched. The slot's result
// is not passed on; dbtlUprawnieniaClick refreshes the query afterwards and so shows what was
// really stored.
void TfrUztEdc::zmienPrawo(int uprawnienieId, const QString &aktywne, int stan)
{
    TAppMapa p{{QStringLiteral("UZT_ID"), QString::number(PkValue.toInt())},
               {QStringLiteral("UPR_ID"), QString::number(uprawnienieId)},
               {QStringLiteral("AKTYWNE"), aktywne},
               {QStringLiteral("STAN"), QString::number(stan)}};
    TLog::OperacjaObiektu(IDX("MI_UZT"), sloty::uzt::kChangeRights, &p, this, PkValue.toInt(), nullptr);
}

void TfrUztEdc::dbtlUprawnieniaClick(w::TreeListNode *wezel)
{
    if (!wezel)
        return;
    // Taken from the node before anything changes: the refresh below reads the rows anew, and
    // afterwards the row is found by this number instead of by the node.
    const int prawo = uprawnienie(wezel, "FK_UPR");
    const int stan = StanWezla(wezel);
    // Everything up to endUpdate counts as one update of the tree, so a way out added in between
    // must call endUpdate too.
    dbtlUprawnienia->beginUpdate();
    // A right at 1 is sent as 0, any other value as 1.
    zmienPrawo(prawo, uprawnienie(wezel, "AKTYWNE") == 1 ? QStringLiteral("0") : QStringLiteral("1"), stan);
    // Comes before the refresh, so that the tree shows the final state. When UPR_ADM_UZT itself is
    // switched off for an administrator, 0 is sent first and then 1 from here.
    UpdateUprUzt(PkValue.toInt());
    // The stored state, also after a refusal.
    iqUztUpr->refresh();
    dbtlUprawnienia->locateByKey(QString::number(prawo));
    dbtlUprawnienia->endUpdate();
}

// Keeps UPR_ADM_UZT switched on for a user with ADMINISTRATOR or VYN set, whichever right was
// clicked. For other users it does nothing.
void TfrUztEdc::UpdateUprUzt(int)
{
    if (!zaznaczone("ADMINISTRATOR") && !zaznaczone("VYN"))
        return;
    TvynTable *prawa = AppIF ? AppIF->Tables.Val(IDX("MI_UPR")) : nullptr;
    if (!prawa)
        return;
    QString id;
    const TvynRecord kod{{QStringLiteral("KOD"), kPrawoAdmUzt}};
    // The right is known here by its KOD, while the slot needs its ID. If no row is found the
    // method ends without switching anything.
    if (prawa->SelectFieldWhere(id, QStringLiteral("ID"), prawa->MakeWhere(&kod, QString())) <= 0 || id.isEmpty())
        return;
    zmienPrawo(id.toInt(), QStringLiteral("1"), StanWezla(dbtlUprawnienia->focusedNode()));
}

// ---- the mail test ----

QString TfrUztEdc::tekst(const char *kolumna) const
{
    // Reads the control and not the database, so a change not yet saved counts already. Empty
    // while no controls are registered.
    return Kontrolki ? Kontrolki->GetValueFromControl(QLatin1String(kolumna)) : QString();
}

// Only the text 1 counts as ticked; an empty value, as without controls, is false.
bool TfrUztEdc::zaznaczone(const char *kolumna) const
{
    return tekst(kolumna) == u"1";
}

// The account and the server are chosen separately, each from this editor or from the general
// settings. With UZYTKOWNIK_LOKALNY 1 and SERWER_LOKALNY 0, the login typed here is used with the
// general server, port and connection type.
void TfrUztEdc::GetSmtpSettingsFromControls(TMapa *ustawienia) const
{
    if (!ustawienia)
        return;
    TAppMapa globalne;
    // Record 1 of this table supplies the general values for the two else branches below.
    if (TvynTable *knf = AppIF ? AppIF->Tables.Val(IDX("MI_KNF")) : nullptr)
        knf->SelectRecordPk(&globalne, QStringLiteral("1"), true);
    const auto g = [&](const char *k) { return AppLog::vynValue(&globalne, QLatin1String(k)); };
    TPolaSmtp p;
    if (zaznaczone("UZYTKOWNIK_LOKALNY")) {
        p.nadawca = edEmail->text();
        p.login = tekst("SMTP_LOGIN");
        p.haslo = edSmtp_Password->text();
        // With the change ticked the field holds typed text, otherwise the stored, enciphered
        // password; the flag tells UstawieniaSmtp which of the two it gets.
        p.hasloJawne = ckHasloSmtp->isChecked() || !ckHasloSmtp->isEnabled();
    } else {
        p.nadawca = g("SMTP_EMAIL");
        p.login = g("SMTP_LOGIN");
        p.haslo = g("SMTP_PASSWORD");
    }
    if (zaznaczone("SERWER_LOKALNY")) {
        p.serwer = tekst("SMTP_SERVER");
        p.port = tekst("SMTP_PORT_NUMBER");
        p.bezpieczne = tekst("SMTP_SECURE_CONNECTION");
    } else {
        p.serwer = g("SMTP_SERVER");
        p.port = g("SMTP_PORT_NUMBER");
        p.bezpieczne = g("SMTP_SECURE_CONNECTION");
    }
    UstawieniaSmtp(p, *ustawienia);
}

// The e-mail logic's slot with the settings; it tells the outcome itself.
void TfrUztEdc::testujSmtp(int slot)
{
    TMapa ustawienia;
    // The settings come from the controls, so they can be tried out before the user is saved.
    GetSmtpSettingsFromControls(&ustawienia);
    TLog::OperacjaObiektu(IDX("MI_EML"), slot, &ustawienia, this, 0, nullptr);
}

void TfrUztEdc::btTestClick()
{
    testujSmtp(sloty::eml::kTestujPolaczenieSmtp);
}

void TfrUztEdc::btWiadomoscTestowaClick()
{
    testujSmtp(sloty::eml::kWiadomoscTestowa);
}
