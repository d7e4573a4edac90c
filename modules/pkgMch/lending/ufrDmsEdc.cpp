// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDmsEdc.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Edits the header of a lending document and embeds the list of its positions. The constructor
// adds the two pickers and an empty tab to the layout of the base form, PrzypiszKontrolki links
// the pickers to their columns, and AfterCreate gives them the tables they show. RamkiZalezne
// fills the tab, and WczytajWartosci corrects the collected values. Both picker buttons end in
// wybierz, which clears or changes the selection.
const QString kOpisDmsEdc = QStringLiteral("opis...");
// These columns are handed to PusteNaNull when the values are collected; a further optional picker
// would have to be listed here too.
constexpr const char *kWyboryDmsEdc[] = {"FK_DMS_PRC", "FK_DMS_KNT"};

w::ButtonEdit *wyborDmsEdc(w::LayoutGroup *grupa, const char *nazwa, const char *etykieta)
{
    auto *pole = mch::Edytor<w::ButtonEdit>(QString::fromLatin1(nazwa), w::EditKind::ButtonEdit, 2);
    // The item name is the control name without its two-character prefix: "edFk_Prc" becomes
    // "Fk_Prc". Names shorter than two characters must not be passed.
    mch::Pozycja(grupa, QString::fromLatin1(nazwa + 2), QString::fromUtf8(etykieta), pole);
    return pole;
}

// Button 1 clears the picker; button 0 chooses in the list window of the identifier with the params.
void wybierz(TvynEditId2 *pole, int przycisk, int identyfikator, TAppMapa params, QWidget *owner)
{
    // The pickers are null until PrzypiszKontrolki has created them.
    if (!pole)
        return;
    if (przycisk == 1) {
        pole->SetNullId();
        return;
    }
    // params is a copy, so these additions do not reach the caller's map.
    params[QStringLiteral("_@HIDE_DETAILS")] = AppLog::kJeden;
    params[QStringLiteral("_@NO_SYS_RECORDS")] = AppLog::kJeden;
    const int id = mch::Wybierz(identyfikator, params, owner);
    // A result of 0 or less leaves the previous selection in place.
    if (id > 0)
        pole->ChangeId(id);
}

}   // namespace

TfrDmsEdc::TfrDmsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(indeks, edycja, id, wartosci, params, LogCommon::DokumentSystemowy(QStringLiteral("WU")),
                      IDX("MI_DMS"), owner)
{
    setObjectName(QStringLiteral("frDmsEdc"));
    auto *osoby = new w::LayoutGroup(QStringLiteral("lcgOsoby"), w::LayoutGroup::Horizontal);
    edFk_Prc = wyborDmsEdc(osoby, "edFk_Prc", "Pracownik");
    edFk_Knt = wyborDmsEdc(osoby, "edFk_Knt", "Kontrahent");
    lcgMainHeaderControls->addItem(osoby);
    lcgDetails = new w::LayoutGroup(QStringLiteral("lcgDetails"), w::LayoutGroup::Tabbed);
    // The tab is empty at this point. RamkiZalezne finds it again by the name lciMaszyny, so both
    // places must use the same text.
    lcgDetails->addItem(new w::LayoutItem(QStringLiteral("lciMaszyny"), QStringLiteral("Obiekty")));
    lcgMainControls->addItem(lcgDetails, 3);
    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, &TfrDmsEdc::edFk_KntPropertiesButtonClick);
    connect(edFk_Prc, &w::EditorWidget::buttonClicked, this, &TfrDmsEdc::edFk_PrcPropertiesButtonClick);
}

TfrDmsEdc::~TfrDmsEdc() = default;

void TfrDmsEdc::PrzypiszKontrolki()
{
    m_kontrahent = new TvynEditId2(edFk_Knt, QString());
    m_pracownik = new TvynEditId2(edFk_Prc, QString());
    TvynDbControlLinks2 m;
    // The shared links go into the map first, and the entries of this form are added before
    // everything is registered in one call.
    PrzypiszKontrolkiWspolne(m);
    m[QStringLiteral("FK_DMS_KNT")] = {m_kontrahent, QStringLiteral("0"), 10, true};
    m[QStringLiteral("FK_DMS_PRC")] = {m_pracownik, QStringLiteral("0"), 10, true};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, false), kOpisDmsEdc, 10, true};
    RejestrujKontrolki(&m);
}

void TfrDmsEdc::AfterCreate()
{
    // The views are set before the base's AfterCreate, so the pickers already have their tables
    // when it runs.
    if (m_kontrahent)
        m_kontrahent->SetView(mch::Tabela(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
    if (m_pracownik)
        m_pracownik->SetView(mch::Tabela(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
    TfrDokumentyEdc::AfterCreate();
}

void TfrDmsEdc::UstawKontrolki()
{
    UstawKontrolkiWspolne();
}

void TfrDmsEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // This names TxfrEdycja and not the direct base; the shared document part follows as a
    // separate call on the same map.
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
    // Has to come after the controls have been read, since it works on the values they put into
    // the map.
    mch::PusteNaNull(wartosci, kWyboryDmsEdc);
    (*wartosci)[QStringLiteral("NOWY")] = QStringLiteral("0");
    // Only a new document with automatic numbering ticked gives up its number here; an edited one
    // keeps the number it has.
    if (Nowy && sbAutonumerowanie->isChecked())
        (*wartosci)[QStringLiteral("NUMER")] = QStringLiteral("_@NULL");
}

void TfrDmsEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgDetails);
    const int pozycje = IDX("MI_DMP");
    auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciMaszyny"));
    if (!element || !AppIF || !AppIF->ListFrames.Exs(pozycje))
        return;   // the tab stays empty while the positions have no list
    // FK_DMP_DMS with PkValue ties the list to this document. The barcode flag is the one
    // TfmDmpLst::BeforeShow tests before it shows the code field.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DMP_DMS")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@TRANSACTION"), AppLog::kJeden},
                    {QStringLiteral("_@TITLE"), QStringLiteral("Obiekty")},
                    {QStringLiteral("_@HIDE_TITLE"), AppLog::kJeden},
                    {QStringLiteral("DODAWANIE_KODY_KRESKOWE"), AppLog::kJeden}};
    // A frame of another type makes the cast yield null and is not registered in the tab.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->ListFrames.Val(pozycje)(pozycje, pozycje, &params, this)))
        Zakladki->Rejestruj(lista, element);
}

void TfrDmsEdc::edFk_KntPropertiesButtonClick(int przycisk)
{
    wybierz(m_kontrahent, przycisk, IDX("MI_KNT"), {}, this);
}

void TfrDmsEdc::edFk_PrcPropertiesButtonClick(int przycisk)
{
    // Unlike the contractor picker, this one passes two extra filter parameters to the list
    // window.
    wybierz(m_pracownik, przycisk, IDX("MI_PRC"),
            {{QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden}, {QStringLiteral("PRACOWNICY_UR"), AppLog::kJeden}},
            this);
}

#include "moc_ufrDmsEdc.cpp"
