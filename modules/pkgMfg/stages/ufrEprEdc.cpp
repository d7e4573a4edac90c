// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEprEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "MessageBox.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMfgFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// The text form of "no row chosen": pole() falls back to it, the machine and work-centre pickers
// are created with it, and WczytajWartosci compares the machine id with it, so these uses have to
// agree.
const QString kZero = QStringLiteral("0");

// One column of a table object's row by key; "0" when missing.
QString pole(int tabela, const QString &klucz, const char *kolumna)
{
    // The result is an integer written as text, so it can be joined straight into an SQL
    // condition: " 12 " gives "12", while a missing table, a failed lookup, blank text or text
    // that is not a number gives "0".
    QString wartosc;
    TvynTable *t = AppIF ? AppIF->Tables.Val(tabela) : nullptr;
    if (!t || t->SelectFieldPk(wartosc, QLatin1String(kolumna), klucz) <= 0 || wartosc.trimmed().isEmpty())
        return kZero;
    return QString::number(wartosc.trimmed().toInt());
}

// The name is plain Latin-1 and is what the constructor later uses to hide a tab; the caption
// carries Polish letters and is therefore decoded as UTF-8.
w::LayoutGroup *zakladka(w::LayoutGroup *zakladki, const char *nazwa, const char *podpis)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Vertical);
    g->setCaption(QString::fromUtf8(podpis));
    zakladki->addItem(g);
    return g;
}

// Returns the same pointer with its own type, so an editor can be created, disabled and stored in
// its field in one expression.
template <typename T>
T *wylaczony(T *e)
{
    e->setEnabled(false);
    return e;
}

// Any answer other than "no" counts as consent, and so does running without the application
// interface, where nobody can be asked.
bool pytanie(const char *tekst)
{
    return !AppIF || AppIF->Kom(QString::fromUtf8(tekst), vynKmn::kmnOstrzezenie) != vynKmn::odpNie;
}

}   // namespace

// Only builds the editors and their layout. Binding them to columns is left to PrzypiszKontrolki,
// and the product text and the remembered work centre to BeforeShow.
TfrEprEdc::TfrEprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frEprEdc"));
    using w::EditKind;
    edEpr_Kod = wylaczony(v::Edytor<w::TextEdit>(QStringLiteral("edEpr_Kod"), EditKind::Text));
    v::Pozycja(lcgMainControls, QStringLiteral("Epr_Kod"), QStringLiteral("Etap"), edEpr_Kod);
    edProdukt = wylaczony(v::Edytor<w::TextEdit>(QStringLiteral("edProdukt"), EditKind::Text));
    v::Pozycja(lcgMainControls, QStringLiteral("Produkt"), QStringLiteral("Produkt"), edProdukt);

    auto *zakladki = new w::LayoutGroup(QStringLiteral("lcgZakladki"), w::LayoutGroup::Tabbed);
    lcgMainControls->addItem(zakladki, 1);
    w::LayoutGroup *szczegoly = zakladka(zakladki, "lcgSzczegoly", "Szczegóły");
    edStatus = v::Edytor<w::TextEdit>(QStringLiteral("edStatus"), EditKind::Text);
    v::Pozycja(szczegoly, QStringLiteral("Status"), QStringLiteral("Status"), edStatus);
    meIlosc_Zakonczona = v::Kalkulator(QStringLiteral("meIlosc_Zakonczona"), "cxerIlosc");
    v::Pozycja(szczegoly, QStringLiteral("Ilosc_Zakonczona"), QStringLiteral("Ilość zakończona"), meIlosc_Zakonczona);
    edOtc_Kod = v::Edytor<w::TextEdit>(QStringLiteral("edOtc_Kod"), EditKind::Text);
    v::Pozycja(szczegoly, QStringLiteral("Otc_Kod"), QStringLiteral("Operacja technologiczna"), edOtc_Kod);
    cbFk_Gpd = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Gpd"), EditKind::ComboBox);
    v::Pozycja(szczegoly, QStringLiteral("Fk_Gpd"), QStringLiteral("Gniazdo produkcyjne"), cbFk_Gpd);
    edFk_Msz = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Msz"), EditKind::ButtonEdit, 2);
    // The machine can't be typed in; it changes through the buttons, which go through Maszyna so
    // that the id and the shown code stay together.
    edFk_Msz->setReadOnly(true);
    v::Pozycja(szczegoly, QStringLiteral("Fk_Msz"), QStringLiteral("Maszyna"), edFk_Msz);

    w::LayoutGroup *pracownik = zakladka(zakladki, "lcgPracownik", "Pracownik");
    edPracownik = v::Edytor<w::ButtonEdit>(QStringLiteral("edPracownik"), EditKind::ButtonEdit, 2);
    v::Pozycja(pracownik, QStringLiteral("Pracownik"), QStringLiteral("Pracownik"), edPracownik);
    meStawka = v::Kalkulator(QStringLiteral("meStawka"), "cxerIlosc");
    v::Pozycja(pracownik, QStringLiteral("Stawka"), QStringLiteral("Stawka"), meStawka);
    meCzas = v::Kalkulator(QStringLiteral("meCzas"), "cxerIlosc");
    v::Pozycja(pracownik, QStringLiteral("Czas"), QStringLiteral("Czas pracy"), meCzas);
    meNorma = v::Kalkulator(QStringLiteral("meNorma"), "cxerIlosc");
    v::Pozycja(pracownik, QStringLiteral("Norma"), QStringLiteral("Norma"), meNorma);

    w::LayoutGroup *uwagi = zakladka(zakladki, "lcgUwagi", "Uwagi do etapu");
    meNotatka = v::Edytor<w::MemoEdit>(QStringLiteral("meNotatka"), EditKind::Memo);
    // The tab already bears the same caption, so the item's own is hidden.
    v::Pozycja(uwagi, QStringLiteral("Notatka"), QStringLiteral("Uwagi do etapu"), meNotatka)->setCaptionVisible(false);
    zakladka(zakladki, "lcgKontrola", "Kontrola jakości");
    // Hidden tabs: their pages and their headers.
    for (const char *ukryta : {"lcgPracownik", "lcgKontrola"})
        w::LayoutGroup::setItemVisible(zakladki, QLatin1String(ukryta), false);

    // These labels are never seen but carry row values the code needs: BeforeShow reads the order
    // item from laFk_Zprpz, and zakonczony() reads its flag from laZakonczony.
    laFk_Zprpz = v::Edytor<w::LabelEdit>(QStringLiteral("laFk_Zprpz"), EditKind::Label);
    laZakonczony = v::Edytor<w::LabelEdit>(QStringLiteral("laZakonczony"), EditKind::Label);
    laGpc_Id = v::Edytor<w::LabelEdit>(QStringLiteral("laGpc_Id"), EditKind::Label);
    for (auto *ukryta : {laFk_Zprpz, laZakonczony, laGpc_Id})
        v::Pozycja(lcgMainControls, ukryta->objectName(), QString(), ukryta)->hide();

    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, " · SZCZEGÓŁY ETAPU PRODUKCJI · ");
    if (Params)
        (*Params)[QStringLiteral("_@MI_FOR_FILL")] = QString::number(IDX("MI_EPR"));
    // Connected before PrzypiszKontrolki has created Gniazdo, which is why the handler tests that
    // pointer first.
    connect(cbFk_Gpd, &w::EditorWidget::valueChanged, this, [this] { cbFk_Gprd1PropertiesChange(); });
    connect(edFk_Msz, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_Msz1PropertiesButtonClick(i); });
}

TfrEprEdc::~TfrEprEdc() = default;

void TfrEprEdc::PrzypiszKontrolki()
{
    Maszyna = new TvynEditId2(edFk_Msz, kZero);
    if (AppIF)
        Maszyna->SetView(AppIF->Tables.Val(IDX("MI_MSZ")), QStringLiteral("KOD"), QString());
    Gniazdo = new TvynComboBoxId2(cbFk_Gpd, kZero, false);
    // Two lookups in a chain: the stage's row gives its operation, and the operation's row gives
    // the work-centre type. If the stage has no operation, the second lookup runs with key "0"; if
    // that finds nothing, the type is "0" as well.
    const QString typ = pole(IDX("MI_OTC"), pole(IDX("MI_EPR"), PkValue, "FK_OTC"), "FK_TGN");
    if (TvynTable *gniazda = AppIF ? AppIF->Tables.Val(IDX("MI_GPRD")) : nullptr)
        Gniazdo->SetView(gniazda, QStringLiteral("KOD"), QStringLiteral(" WHERE FK_TGN = ") + typ,
                         QStringLiteral("KOD"));
    const QString opis = mfg::kEtykietaOpisu;
    const auto kontrolka = [](auto *e, const char *domyslna = "") {
        return new TvynDbControl2(e, QLatin1String(domyslna), 0);
    };
    const auto etykieta = [](w::LabelEdit *e) { return new TvynDbControl2(e, QString()); };
    // The keys are column names of the stage view. WczytajWartosci reads several of them back by
    // the same text, so renaming one here means changing it there too.
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_ZPRPZ")] = {etykieta(laFk_Zprpz), opis, 10, false};
    m[QStringLiteral("OTC_KOD")] = {kontrolka(edOtc_Kod), opis, 35, false};
    m[QStringLiteral("EPR_KOD")] = {kontrolka(edEpr_Kod), opis, 35, false};
    m[QStringLiteral("EPR_NOTATKA")] = {kontrolka(meNotatka), opis, 1000, true};
    m[QStringLiteral("ZAKONCZONY")] = {etykieta(laZakonczony), opis, 10, false};
    m[QStringLiteral("STATUS_TEXT")] = {kontrolka(edStatus), opis, 10, false};
    m[QStringLiteral("GPC_ID")] = {etykieta(laGpc_Id), opis, 10, false};
    m[QStringLiteral("STAWKA")] = {kontrolka(meStawka, "0"), opis, 18, true};
    m[QStringLiteral("CZAS")] = {kontrolka(meCzas, "0"), opis, 10, true};
    m[QStringLiteral("NORMA_CZASOWA")] = {kontrolka(meNorma, "0"), opis, 12, false};
    m[QStringLiteral("FK_MSZ")] = {Maszyna, opis, 10, true};
    m[QStringLiteral("FK_GPD")] = {Gniazdo, opis, 10, true};
    m[QStringLiteral("ILOSC_ZAKONCZONA")] = {kontrolka(meIlosc_Zakonczona, "0"), opis, 12, false};
    RejestrujKontrolki(&m);
}

void TfrEprEdc::BeforeShow()
{
    // Filling the combo can fire its change handler; the flag keeps that from being taken for a
    // user's choice and raising the finished-stage question.
    m_przywracanie = true;
    TxfrEdycja::BeforeShow();
    // Read after the base call, so that it holds the work centre the form opens with, the one a
    // refused change returns to.
    m_gniazdo = Gniazdo ? Gniazdo->GetId() : 0;
    m_przywracanie = false;
    const QString pozycja = laFk_Zprpz->value().toString().trimmed();
    TvynView *pozycje = AppIF ? AppIF->Views.Val(IDX("MI_ZPRPZ")) : nullptr;
    // Without the view or an order item the product field is left untouched; a row found without
    // PRD_KOD empties it instead.
    if (!pozycje || pozycja.isEmpty())
        return;
    const auto wiersz = v::RekordKlucza(pozycje, QString::number(pozycja.toInt()));
    const auto kod = wiersz.find(QStringLiteral("PRD_KOD"));
    edProdukt->setValue(kod == wiersz.end() ? QString() : kod->second);
}

bool TfrEprEdc::zakonczony() const
{
    // Just "1" means finished; an empty label or any other text counts as unfinished.
    return laZakonczony->value().toString().trimmed() == u"1";
}

void TfrEprEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // The base class collects into a local map, so bound columns that are not to be saved, such as
    // STATUS_TEXT, never reach the caller.
    TMapa wszystkie;
    TxfrEdycja::WczytajWartosci(&wszystkie);
    const auto wartosc = [&](const char *klucz) { return AppLog::vynValue(&wszystkie, QLatin1String(klucz)); };
    // Whatever the caller's map held is dropped. Two values then change name on the way: CZAS
    // becomes CZAS_PRACY and EPR_NOTATKA becomes NOTATKA.
    wartosci->clear();
    (*wartosci)[QStringLiteral("STAWKA")] = wartosc("STAWKA");
    (*wartosci)[QStringLiteral("CZAS_PRACY")] = wartosc("CZAS");
    (*wartosci)[QStringLiteral("NOTATKA")] = wartosc("EPR_NOTATKA");
    // An empty id or "0" is sent as the "_@NULL" marker, so no machine is not saved as machine
    // number 0; "5" stays "5".
    const QString maszyna = wartosc("FK_MSZ").trimmed();
    (*wartosci)[QStringLiteral("FK_MSZ")] = maszyna.isEmpty() || maszyna == kZero ? QStringLiteral("_@NULL") : maszyna;
    // Inside this loop "pole" is the column name and hides the helper function of the same name.
    for (const char *pole : {"FK_ZPRPZ", "ILOSC_ZAKONCZONA", "FK_GPD"})
        (*wartosci)[QLatin1String(pole)] = wartosc(pole);
}

void TfrEprEdc::cbFk_Gprd1PropertiesChange()
{
    if (m_przywracanie || !Gniazdo)
        return;
    const int nowe = Gniazdo->GetId();
    // An unfinished stage accepts the change without asking, and returning to the remembered work
    // centre needs no question either.
    if (!zakonczony() || nowe == m_gniazdo)
        return;
    if (pytanie("Uwaga! Wybrano zmianę gniazda produkcyjnego dla zakończonego etapu produkcji. Czy kontynuować?")) {
        // The accepted choice becomes the new point of return: with 4 stored, accepting 7 and then
        // refusing 9 brings back 7, not 4.
        m_gniazdo = nowe;
        return;
    }
    // ChangeId alters the combo from within its own change handler; the flag makes a nested call
    // return at once.
    m_przywracanie = true;
    Gniazdo->ChangeId(m_gniazdo);
    m_przywracanie = false;
}

void TfrEprEdc::edFk_Msz1PropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        Maszyna->SetNullId();
        return;
    }
    // The question comes before the list opens, and only for a finished stage; a refusal leaves
    // the machine as it was.
    if (zakonczony()
        && !pytanie("Uwaga! Wybrano przydzielanie maszyny do zakończonego etapu produkcji. Czy kontynuować?"))
        return;
    // Takes the work centre now chosen in the combo, even if not yet saved, or 0 when there is
    // none.
    TAppMapa p{{QStringLiteral("GPD_ID"), QString::number(Gniazdo ? Gniazdo->GetId() : 0)},
               {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")}};
    const int maszyna = v::Wybierz(IDX("MI_MSZ"), p, this);
    // A result of zero or less means nothing was picked, and the current machine stays.
    if (maszyna > 0)
        Maszyna->ChangeId(maszyna);
}

#include "moc_ufrEprEdc.cpp"
