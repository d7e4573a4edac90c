// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOknEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKntPola.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace w = vyn::widgets;
using knt_pola::Rodzaj;
using knt_pola::Wiazanie;

namespace {

const QString kKontrahent = QStringLiteral("FK_KNT");
const QString kHaslo = QStringLiteral("OKN_HASLO");
constexpr int kSekcjaHasla = 1;

// The bound columns after the contractor, in order: column, control, kind, default, length, editable,
// the caption errors name the column by.
constexpr Wiazanie kWiazania[] = {
    {"NAZWISKO", "edNazwisko", Rodzaj::Tekst, "", 50, true, "Nazwisko"},
    {"IMIE", "edImie", Rodzaj::Tekst, "", 50, true, "Imie"},
    {"STANOWISKO", "edStanowisko", Rodzaj::Tekst, "", 50, true, "Stanowisko"},
    {"ODPOWIEDZIALNY_ZA", "edOdpowiedzialny_Za", Rodzaj::Tekst, "", 100, true, "Odpowiedzialny za"},
    {"TELEFON_DOMYSLNY", "edTelefon_Domyslny", Rodzaj::Tekst, "", 20, true, "Telefon domyślny"},
    {"EMAIL_DOMYSLNY", "edEmail_Domyslny", Rodzaj::Tekst, "", 50, true, "Email domyślny"},
    {"KOMUNIKATOR_DOMYSLNY", "edKomunikator_Domyslny", Rodzaj::Tekst, "", 50, true, "Komunikator domyślny"},
    {"PRZETW_DANYCH_OSOBOWYCH", "ckPrzetw_Danych_Osobowych", Rodzaj::Flaga, "0", 10, true,
     "Przetwarzanie danych osobowych"},
    {"UPOWAZN_DO_ODBIOR_FAKT", "ckUpowazn_Do_Odbior_Fakt", Rodzaj::Flaga, "0", 10, true,
     "Upoważniony do odbioru faktur"},
    {"UWAGI", "meUwagi", Rodzaj::Notatka, "", 500, true, "Uwagi"},
    {"KATEGORIA", "edKategoria", Rodzaj::Tekst, "", 50, true, "Kategoria"},
    {"WYS_HANDLOWE", "ckHandlowe", Rodzaj::Flaga, "0", 10, true, knt_pola::kOpis},
    {"WYS_WYDANIA", "ckWydania", Rodzaj::Flaga, "0", 10, true, knt_pola::kOpis},
    {"WYS_ZAMOWIENIA", "ckZamowienia", Rodzaj::Flaga, "0", 10, true, knt_pola::kOpis},
    {"OKN_HASLO", "edOkn_Haslo", Rodzaj::Haslo, "", 30, true, "Hasło"},
};

// The captions of the check boxes (their own text) by control.
const std::map<QString, QString> kPodpisyFlag = {
    {QStringLiteral("ckPrzetw_Danych_Osobowych"), QStringLiteral("Przetwarzanie ")},
    {QStringLiteral("ckUpowazn_Do_Odbior_Fakt"), QStringLiteral("Upoważnienie ")},
    {QStringLiteral("ckHandlowe"), QStringLiteral("handlowych")},
    {QStringLiteral("ckWydania"), QStringLiteral("wydań magazynowych")},
    {QStringLiteral("ckZamowienia"), QStringLiteral("zamówień do dostawców")},
};

// The items of the main group, in order: control and caption.
constexpr struct
{
    const char *kontrolka, *podpis;
} kPozycje[] = {
    {"edImie", "Imię"},
    {"edNazwisko", "Nazwisko"},
    {"edStanowisko", "Stanowisko"},
    {"edOdpowiedzialny_Za", "Odpowiedzialna za"},
    {"edTelefon_Domyslny", "Numer telefonu"},
    {"edEmail_Domyslny", "Email"},
    {"edKomunikator_Domyslny", "Komunikator internetowy"},
};

bool administrator()
{
    return AppData && AppLog::vynIntValue(&AppData->Uzytkownik(), QStringLiteral("ADMINISTRATOR"), 0) == 1;
}

// The ellipsis button of the contractor picker shown or hidden.
void pokazPrzycisk(w::ButtonEdit *pole, bool widoczny)
{
    for (QToolButton *b : pole->findChildren<QToolButton *>())
        b->setVisible(widoczny);
}

QLineEdit *linia(w::TextEdit *pole)
{
    return pole ? qobject_cast<QLineEdit *>(pole->inputWidget()) : nullptr;
}

}   // namespace

TfrOknEdc::TfrOknEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frOknEdc"));
    edFk_Knt = vyn::views::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Knt"), w::EditKind::ButtonEdit, 1);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Knt"), QStringLiteral("Kontrahent"), edFk_Knt);
    for (const Wiazanie &b : kWiazania) {
        const QString nazwa = QLatin1String(b.kontrolka);
        const auto podpis = kPodpisyFlag.find(nazwa);
        m_pola[nazwa] = knt_pola::Edytor(b, podpis == kPodpisyFlag.end() ? QString() : podpis->second, false);
    }
    edImie = qobject_cast<w::TextEdit *>(pole("edImie"));
    edEmail_Domyslny = qobject_cast<w::TextEdit *>(pole("edEmail_Domyslny"));
    edOkn_Haslo = qobject_cast<w::TextEdit *>(pole("edOkn_Haslo"));
    for (const auto &p : kPozycje)
        Pozycja(lcgMainControls, QLatin1String(p.kontrolka).mid(2), QString::fromUtf8(p.podpis), pole(p.kontrolka));

    ckZmien_Haslo = new QCheckBox(QStringLiteral("Zmień hasło"));
    ckZmien_Haslo->setObjectName(QStringLiteral("ckZmien_Haslo"));
    lciZmien_Haslo = Pozycja(lcgMainControls, QStringLiteral("lciZmien_Haslo"), QStringLiteral(" "), ckZmien_Haslo);
    lcgLumen = knt_pola::grupa("lcgLumen", w::LayoutGroup::Horizontal);
    Pozycja(lcgLumen, QStringLiteral("Okn_Haslo"), QStringLiteral("Hasło do systemu Lumen"), edOkn_Haslo);
    btId = new QPushButton(QStringLiteral("***"));
    btId->setObjectName(QStringLiteral("btId"));
    btId->setToolTip(QStringLiteral("Pokaż identyfikator"));
    lcgLumen->addItem(btId);
    lcgMainControls->addItem(lcgLumen);

    // "Inne": the remarks, then the consents and the category, which have no place of their own.
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Inne"), pole("meUwagi"))
        ->setCaptionAlignment(Qt::AlignTop);
    auto *inne = knt_pola::grupa("lcgInne", w::LayoutGroup::Horizontal);
    for (const char *k : {"ckPrzetw_Danych_Osobowych", "ckUpowazn_Do_Odbior_Fakt"})
        Pozycja(inne, QLatin1String(k).mid(2), QString(), pole(k))->setCaptionVisible(false);
    Pozycja(inne, QStringLiteral("Kategoria"), QStringLiteral("Kategoria"), pole("edKategoria"));
    lcgMainControls->addItem(inne);

    lcgPocztaElektroniczna =
        knt_pola::grupa("lcgPocztaElektroniczna", w::LayoutGroup::Vertical,
                        QStringLiteral(" Domyślny adresat wysyłanych pocztą elektroniczną dokumentów"));
    for (const char *k : {"ckHandlowe", "ckWydania", "ckZamowienia"})
        Pozycja(lcgPocztaElektroniczna, QLatin1String(k).mid(2), QString(), pole(k))->setCaptionVisible(false);
    lcgMainControls->addItem(lcgPocztaElektroniczna);

    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA OSOBY KONTAKTOWEJ · ")
                             : QStringLiteral(" · NOWA OSOBA KONTAKTOWA · "));
    stxTytul->adjustSize();
    pokazPrzycisk(edFk_Knt, false);
    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, [this](int) { edFk_KntPropertiesButtonClick(); });
    connect(btId, &QPushButton::clicked, this, [this] { btIdClick(); });
    connect(ckZmien_Haslo, &QCheckBox::clicked, this, [this] { ckZmien_HasloClick(); });
}

TfrOknEdc::~TfrOknEdc() = default;

QWidget *TfrOknEdc::pole(const char *nazwa) const
{
    const auto it = m_pola.find(QLatin1String(nazwa));
    return it == m_pola.end() ? nullptr : it->second;
}

void TfrOknEdc::PrzypiszKontrolki()
{
    m_kontrahent = new TvynEditId2(edFk_Knt, QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"))));
    m_kontrahent->SetView(AppIF->Tables.Val(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
    TvynDbControlLinks2 linki;
    linki[kKontrahent] = {m_kontrahent, QStringLiteral("Kontrahent"), 10, true};
    for (const Wiazanie &b : kWiazania)
        linki[QLatin1String(b.kolumna)] = {knt_pola::Powiazanie(b, pole(b.kontrolka), QLatin1String(b.domyslna)),
                                           QString::fromUtf8(b.opis), b.dlugosc, b.edytowalna};
    RejestrujKontrolki(&linki);
}

void TfrOknEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    const bool nowy = !TrybEdycji;
    if (Params && AppLog::vynValue(Params, QStringLiteral("LIST_BTN_VISIBLE")) == u"TRUE")
        pokazPrzycisk(edFk_Knt, true);
    else if (edImie)
        edImie->setFocus();
    lcgPocztaElektroniczna->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_CRM_PCZ"), QString()));
    const bool admin = administrator();
    lciZmien_Haslo->setVisible(admin && !nowy);
    ckZmien_Haslo->setChecked(nowy);
    lcgLumen->setVisible(admin);
    btId->setEnabled(nowy);
    ControlsDep(kSekcjaHasla);
    SetFormWeightAndHeight();
}

void TfrOknEdc::ControlsDep(int sekcja)
{
    if (sekcja != kSekcjaHasla) {
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
        return;
    }
    const bool zmiana = ckZmien_Haslo->isChecked();
    edOkn_Haslo->setEnabled(zmiana);
    // A new password is typed anew: a clone never takes over its source's digest.
    if (zmiana && linia(edOkn_Haslo))
        linia(edOkn_Haslo)->clear();
}

void TfrOknEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    if (!edOkn_Haslo->isEnabled()) {
        wartosci->erase(kHaslo);
        return;
    }
    // No password is stored as none: a digest of the empty text would let anyone in.
    const QString haslo = linia(edOkn_Haslo) ? linia(edOkn_Haslo)->text() : QString();
    (*wartosci)[kHaslo] = haslo.isEmpty() ? QStringLiteral("_@NULL") : AppLog::GetMd5(haslo);
}

void TfrOknEdc::edFk_KntPropertiesButtonClick()
{
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    if (const int id = vyn::views::Wybierz(IDX("MI_KNT"), params, this); id > 0)
        m_kontrahent->ChangeId(id);
}

void TfrOknEdc::btIdClick()
{
    if (QLineEdit *l = linia(edOkn_Haslo))
        l->setEchoMode(l->echoMode() == QLineEdit::Normal ? QLineEdit::Password : QLineEdit::Normal);
}

void TfrOknEdc::ckZmien_HasloClick()
{
    ControlsDep(kSekcjaHasla);
}
