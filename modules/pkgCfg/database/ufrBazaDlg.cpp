// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrBazaDlg.h"

#include "Editors.h"
#include "FbAttachment.h"
#include "FbScript.h"
#include "FileDialog.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// A bound key, its caption and maximum length.
struct TWiazanie
{
    // Read through QLatin1String, so a key must stay within Latin-1.
    const char *klucz;
    // Decoded as UTF-8, which "Ścieżka" needs.
    const char *podpis;
    int dlugosc;
};

// PrzypiszKontrolki pairs these rows by index with its own array of editors, so a row added or
// moved here must be matched there. The lengths are repeated in the pole() calls of zbudujUklad
// and should change together with them.
constexpr TWiazanie kWiazania[] = {
    {"KOD", "Kod", 35},          {"LOKALIZACJA", "Lokalizacja", 200}, {"IP", "IP", 20},
    {"SCIEZKA", "Ścieżka", 200}, {"DBUZYTKOWNIK", "Użytkownik", 20},  {"DBHASLO", "Hasło", 20},
};

// Makes a text editor with its length limit and, for a password, masked input. The lambda captures
// by value, so it does not depend on this function's arguments staying alive.
w::TextEdit *pole(const char *nazwa, int dlugosc, bool haslo = false)
{
    return Edytor<w::TextEdit>(QString::fromLatin1(nazwa), w::EditKind::Text, [=](w::EditProperties &e) {
        e.maxLength = dlugosc;
        e.password = haslo;
    });
}

w::LayoutGroup *grupa(const char *nazwa, const QString &podpis)
{
    auto *g = new w::LayoutGroup(QString::fromLatin1(nazwa), w::LayoutGroup::Vertical);
    g->setCaption(podpis);
    return g;
}

// Text made of blanks alone counts as empty, so "   " fails the required-field rules.
bool puste(const w::TextEdit *e)
{
    return e->text().trimmed().isEmpty();
}

// One attempt at the database, its connection closed whatever happened.
bool otwiera(const QString &baza, const QString &uzytkownik, const QString &haslo)
{
    vyn::fb::FbConnectParams p;
    p.database = baza;
    p.user = uzytkownik;
    p.password = haslo;
    vyn::fb::FbAttachment polaczenie;
    // The answer is stored before the connection is closed, so that detach() cannot affect it.
    // isAttached() is asked only when attach() reported success.
    const bool otwarte = polaczenie.attach(p) && polaczenie.isAttached();
    polaczenie.detach();
    return otwarte;
}

}   // namespace

TfrBazaDlg::TfrBazaDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frBazaDlg"));
    stxTytul->setText(QStringLiteral(" · REJESTRACJA BAZY DANYCH · "));
    stxTytul->adjustSize();
    zbudujUklad();
}

TfrBazaDlg::~TfrBazaDlg() = default;

void TfrBazaDlg::zbudujUklad()
{
    edKod = pole("edKod", 35);
    edLokalizacja = pole("edLokalizacja", 200);
    edLokalizacjaZdalnie = pole("edLokalizacjaZdalnie", 200);
    edIP = pole("edIP", 20);
    edSciezka = pole("edSciezka", 200);
    edUser = pole("edUser", 20);
    edPass = pole("edPass", 20, true);
    rbLokalnie = new QRadioButton(QStringLiteral("Baza danych i serwer Firebird znajdują się na TYM komputerze"));
    rbZdalnie =
        new QRadioButton(QStringLiteral("Baza danych i serwer Firebird znajdują się na INNYM komputerze w sieci"));
    rbLokalnie->setObjectName(QStringLiteral("rbLokalnie"));
    rbZdalnie->setObjectName(QStringLiteral("rbZdalnie"));
    // The button group, exclusive by default, keeps the two radio buttons mutually exclusive even
    // if the layout were to give them different parents.
    auto *tryby = new QButtonGroup(this);
    tryby->addButton(rbLokalnie);
    tryby->addButton(rbZdalnie);
    btFile = new QPushButton(QStringLiteral("..."));
    btFile->setObjectName(QStringLiteral("btFile"));
    btFileCfg = new QPushButton(QStringLiteral("..."));
    btFileCfg->setObjectName(QStringLiteral("btFileCfg"));
    for (QPushButton *b : {btFile, btFileCfg})
        b->setFixedWidth(32);
    btTest = new QPushButton(QStringLiteral("Test połączenia"));
    btTest->setObjectName(QStringLiteral("btTest"));
    imBlad = new QLabel;
    imBlad->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    imSukces = new QLabel;
    imSukces->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
    laInfo = new QLabel;
    laInfo->setObjectName(QStringLiteral("laInfo"));
    laInfo->setWordWrap(true);
    // The icons and the message share one container, so the whole result is shown or hidden as a
    // single layout item.
    auto *wynik = new QWidget;
    wynik->setObjectName(QStringLiteral("pnWynik"));
    auto *ukladWyniku = new QHBoxLayout(wynik);
    ukladWyniku->setContentsMargins(0, 0, 0, 0);
    ukladWyniku->addWidget(imBlad);
    ukladWyniku->addWidget(imSukces);
    ukladWyniku->addWidget(laInfo, 1);

    Pozycja(lcMainGroupHeaderControls, QStringLiteral("Kod"), QStringLiteral("Nazwa bazy"), edKod);
    auto *lokalizacja = grupa("lcgLokalizacja", QStringLiteral("1. LOKALIZACJA BAZY DANYCH I SERWERA FIREBIRD"));
    Pozycja(lokalizacja, QStringLiteral("Lokalnie"), QString(), rbLokalnie)->setCaptionVisible(false);
    Pozycja(lokalizacja, QStringLiteral("Lokalizacja"), QStringLiteral("Pełna ścieżka do pliku bazy lub alias"),
            vyn::views::ZPrzyciskiem(edLokalizacja, btFile));
    Pozycja(lokalizacja, QStringLiteral("Zdalnie"), QString(), rbZdalnie)->setCaptionVisible(false);
    Pozycja(lokalizacja, QStringLiteral("IP"), QStringLiteral("Adres IP lub nazwa komputera z bazą danych"), edIP);
    Pozycja(lokalizacja, QStringLiteral("LokalizacjaZdalnie"), QStringLiteral("Pełna ścieżka do pliku bazy lub alias"),
            edLokalizacjaZdalnie);
    lcMainGroupControls->addItem(lokalizacja);
    auto *dostep = grupa("lcgDostep", QStringLiteral("2. UŻYTKOWNIK I HASŁO DOSTĘPU DO SERWERA FIREBIRD"));
    Pozycja(dostep, QStringLiteral("User"), QStringLiteral("Użytkownik"), edUser);
    Pozycja(dostep, QStringLiteral("Pass"), QStringLiteral("Hasło"), edPass);
    Pozycja(dostep, QStringLiteral("Test"), QString(), btTest)->setCaptionVisible(false);
    // This item is addressed elsewhere as "lciWynik", both to hide it below and to show it in
    // TestujPolaczenie, so a new name must be carried to both places.
    Pozycja(dostep, QStringLiteral("Wynik"), QString(), wynik)->setCaptionVisible(false);
    lcMainGroupControls->addItem(dostep);
    auto *konfiguracja = grupa("lcgKonfiguracja", QStringLiteral("3. LOKALIZACJA PLIKÓW KONFIGURACYJNYCH"));
    Pozycja(konfiguracja, QStringLiteral("Sciezka"), QStringLiteral("Ścieżka do plików konfiguracyjnych"),
            vyn::views::ZPrzyciskiem(edSciezka, btFileCfg));
    lcMainGroupControls->addItem(konfiguracja);
    // The result area stays hidden until the first test.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciWynik"), false);

    // A change of choice toggles both buttons, so ControlsDep(1) runs twice. Each run works out
    // the state afresh from rbLokalnie, and the last one sees the final choice.
    connect(rbLokalnie, &QRadioButton::toggled, this, [this] { ControlsDep(1); });
    connect(rbZdalnie, &QRadioButton::toggled, this, [this] { ControlsDep(1); });
    connect(btFile, &QPushButton::clicked, this, &TfrBazaDlg::btFileClick);
    connect(btFileCfg, &QPushButton::clicked, this, &TfrBazaDlg::btFileCfgClick);
    connect(btTest, &QPushButton::clicked, this, &TfrBazaDlg::btTestClick);
}

void TfrBazaDlg::PrzypiszKontrolki()
{
    // The order must follow kWiazania: index 3 joins "SCIEZKA" to edSciezka. edLokalizacjaZdalnie
    // is left out because it has no key of its own; AfterCreate fills it and WczytajWartosci reads
    // it back.
    w::TextEdit *const kontrolki[] = {edKod, edLokalizacja, edIP, edSciezka, edUser, edPass};
    TvynDbControlLinks2 m;
    for (std::size_t i = 0; i < std::size(kWiazania); ++i)
        m[QLatin1String(kWiazania[i].klucz)] = {new TvynDbControl2(kontrolki[i], QString(), 0),
                                                QString::fromUtf8(kWiazania[i].podpis), kWiazania[i].dlugosc, true};
    RejestrujKontrolki(&m);
}

void TfrBazaDlg::AfterCreate()
{
    // The base step goes first because the choice below depends on the text already being in edIP.
    TxfrDialog::AfterCreate();
    // One key, LOKALIZACJA, serves both modes, and a filled IP marks the remote one. With IP
    // "serwer1" and LOKALIZACJA "/data/firma.fdb" the path moves to the remote editor, the local
    // one is cleared and rbZdalnie is checked. With an empty IP the path stays where it was
    // loaded.
    if (!edIP->text().isEmpty()) {
        edLokalizacjaZdalnie->setText(edLokalizacja->text());
        edLokalizacja->setText(QString());
        rbZdalnie->setChecked(true);
    } else {
        rbLokalnie->setChecked(true);
    }
    // Called directly because setChecked() sends no toggled signal when the button already has
    // that state.
    ControlsDep(1);
}

void TfrBazaDlg::ControlsDep(int sekcja)
{
    // Section 1 is the only one there is; another number gives an error message and leaves the
    // controls as they were.
    if (sekcja != 1) {
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                       + QStringLiteral("!"),
                   vynKmn::kmnBlad);
        return;
    }
    const bool lokalnie = rbLokalnie->isChecked();
    // The enabled state is more than appearance: SprawdzPoprawnosc checks the location and address
    // editors only while they are enabled.
    edLokalizacja->setEnabled(lokalnie);
    btFile->setEnabled(lokalnie);
    edIP->setEnabled(!lokalnie);
    edLokalizacjaZdalnie->setEnabled(!lokalnie);
}

void TfrBazaDlg::btFileClick()
{
    vyn::rtl::FileDialogRequest r;
    r.parent = this;
    r.caption = QStringLiteral("Wybierz plik bazy danych");
    r.fileName = edLokalizacja->text();
    r.filter = QStringLiteral("Plik bazy danych (*.fdb *.gdb *.ib);;Wszystkie pliki (*)");
    r.defaultSuffix = QStringLiteral("fdb");
    // Cancelling the dialog gives an empty name and keeps the old text. On Windows the chosen
    // "C:/Dane/firma.fdb" is written with backslashes; on other systems it stays as it is.
    if (const QString plik = vyn::rtl::fileDialog(r); !plik.isEmpty())
        edLokalizacja->setText(QDir::toNativeSeparators(plik));
}

void TfrBazaDlg::btFileCfgClick()
{
    vyn::views::WybierzKatalog(edSciezka, this);
}

// Returns 1 when all rules hold and 0 after reporting the first broken one; btTestClick relies on
// these values.
int TfrBazaDlg::SprawdzPoprawnosc()
{
    struct TRegula
    {
        w::TextEdit *pole;
        bool blad;
        const char *tekst;
    };
    // Every condition, the look at the folder on disk included, is evaluated while the array is
    // built. The loop only picks the first failure, so the order of the rows decides which message
    // appears: in remote mode with both address and user empty, only the address is reported.
    const TRegula reguly[] = {
        {edLokalizacja, edLokalizacja->isEnabled() && puste(edLokalizacja),
         "Należy podać lokalizację pliku bazy danych lub alias!"},
        {edIP, edIP->isEnabled() && puste(edIP),
         "Należy podać adres IP komputera w sieci, na którym zainstalowano serwer Firebird!"},
        {edLokalizacjaZdalnie, edLokalizacjaZdalnie->isEnabled() && puste(edLokalizacjaZdalnie),
         "Należy podać lokalizację pliku bazy danych lub alias!"},
        {edSciezka, edSciezka->text().isEmpty() || !QFileInfo(edSciezka->text()).isDir(),
         "Nieprawidłowa scieżka do plików konfiguracyjnych!"},
        {edUser, puste(edUser), "Należy podać nazwę użytkownika!"},
        // The embedded engine of a file on this computer takes the user on trust: no password.
        {edPass, rbZdalnie->isChecked() && puste(edPass), "Należy podać hasło dla użytkownika!"},
    };
    for (const TRegula &r : reguly) {
        if (!r.blad)
            continue;
        AppIF->Kom(QString::fromUtf8(r.tekst), vynKmn::kmnInformacja);
        // The cursor goes to the offending editor once the message has been given.
        r.pole->setFocus();
        return 0;
    }
    return 1;
}

void TfrBazaDlg::WczytajWartosci(TMapa *wartosci)
{
    // The base call must come first, since the corrections below overwrite what the bound controls
    // supplied. The map must not be null.
    TxfrDialog::WczytajWartosci(wartosci);
    // In remote mode the bound edLokalizacja is not the editor in use, so the path is taken from
    // the unbound one. In local mode the IP is blanked even if text remains in its disabled
    // editor; otherwise AfterCreate would take the entry for a remote one when it is next opened.
    if (rbZdalnie->isChecked())
        (*wartosci)[QStringLiteral("LOKALIZACJA")] = edLokalizacjaZdalnie->text();
    else
        (*wartosci)[QStringLiteral("IP")] = QString();
}

void TfrBazaDlg::btTestClick()
{
    // The test is held to the same rules as the whole form, so a wrong configuration folder stops
    // it too, although the connection does not use that folder.
    if (SprawdzPoprawnosc() < 1)
        return;
    if (rbLokalnie->isChecked())
        TestujPolaczenie(edLokalizacja->text(), QString(), edPass->text(), edUser->text());
    else
        TestujPolaczenie(edLokalizacjaZdalnie->text(), edIP->text(), edPass->text(), edUser->text());
}

// The password comes before the user here, while otwiera() takes the user first. All are strings,
// so the compiler would not notice a swap.
void TfrBazaDlg::TestujPolaczenie(const QString &sciezka, const QString &serwer, const QString &haslo,
                                  const QString &uzytkownik)
{
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciWynik"), true);
    // A server name turns into a prefix: " serwer1 " with "/data/firma.fdb" gives
    // "serwer1:/data/firma.fdb". A blank name gives no prefix, which marks the database as local.
    const QString przedrostek = serwer.trimmed().isEmpty() ? QString() : serwer.trimmed() + u':';
    const QString baza = przedrostek + sciezka.trimmed();
    // A new local file is made when the dialog is confirmed: there is nothing to open yet.
    if (przedrostek.isEmpty() && QDir::isAbsolutePath(baza) && !QFileInfo::exists(baza)) {
        // Only a local absolute path with no file behind it gets here. An alias is not an absolute
        // path and a remote file cannot be looked up from this computer, so both go on to a real
        // connection attempt.
        laInfo->setText(QStringLiteral("Nowy plik bazy danych zostanie utworzony po zatwierdzeniu."));
        imSukces->setVisible(true);
        imBlad->setVisible(false);
        return;
    }
    const bool glowna = otwiera(baza, uzytkownik, haslo);
    // The companion database is tried only after the main one has opened, so a failure of the main
    // one costs a single attempt. The two flags tell the three messages apart.
    const bool zalaczniki = glowna && otwiera(vyn::fb::companionDatabasePath(baza), uzytkownik, haslo);
    if (zalaczniki)
        laInfo->setText(QStringLiteral("Test połączenia zakończony powodzeniem."));
    else if (glowna)
        laInfo->setText(QStringLiteral("Nie udało się ustanowić połączenia z bazą załączników!"));
    else
        laInfo->setText(QStringLiteral("Nie udało się ustanowić połączenia z bazą danych!"));
    // Success needs both databases. If only the main one opens, the error icon is shown with the
    // message about the attachments.
    imSukces->setVisible(zalaczniki);
    imBlad->setVisible(!zalaczniki);
}
