// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewCenEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynFormularz.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QLabel>

namespace w = vyn::widgets;

// Only the controls are made here. PrzypiszKontrolki ties them to their columns and RamkiZalezne
// fills the tab, so both rely on the pointers set in this constructor.
TfrDewCenEdc::TfrDewCenEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    edDokument_Kod = Edytor<w::TextEdit>(QStringLiteral("edDokument_Kod"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Dokument_Kod"), QStringLiteral("Nr dokumentu źródłowego"),
            edDokument_Kod);
    auto *daty = new w::LayoutGroup(QStringLiteral("lcgDaty"), w::LayoutGroup::Horizontal);
    lcgMainHeaderControls->addItem(daty);
    dtDokument_Data_Wystawienia = Edytor<w::DateEdit>(QStringLiteral("dtDokument_Data_Wystawienia"), w::EditKind::Date);
    Pozycja(daty, QStringLiteral("Dokument_Data_Wystawienia"), QStringLiteral("Data wystawienia"),
            dtDokument_Data_Wystawienia);
    dtDokument_Data_Wplywu = Edytor<w::DateEdit>(QStringLiteral("dtDokument_Data_Wplywu"), w::EditKind::Date);
    Pozycja(daty, QStringLiteral("Dokument_Data_Wplywu"), QStringLiteral("Data wpływu"), dtDokument_Data_Wplywu);

    lcgZakladki = new w::LayoutGroup(QStringLiteral("lcgZakladki"), w::LayoutGroup::Tabbed);
    lcgZakladki->setMinimumHeight(250);
    // The tab page starts empty. RamkiZalezne finds it again by the name lciSpecyfikacja, so the
    // name must be the same in both places.
    lcgZakladki->addItem(new w::LayoutItem(QStringLiteral("lciSpecyfikacja"), QStringLiteral("Specyfikacja")), 1);
    lcgMainControls->addItem(lcgZakladki, 1);

    stxTytul->setText(edycja ? QStringLiteral(" · AKTUALIZACJA CEN ZAKUPU · ") : QStringLiteral(" · NOWY ... · "));
    stxTytul->adjustSize();
}

TfrDewCenEdc::~TfrDewCenEdc() = default;

void TfrDewCenEdc::PrzypiszKontrolki()
{
    const QString opis = QStringLiteral("opis...");
    // Taken once, so both dates get the same default. Without AppData the computer's clock stands
    // in for the application's date.
    const QDateTime dzis = AppData ? AppData->Data : QDateTime::currentDateTime();
    TvynDbControlLinks2 m;
    m[QStringLiteral("DOKUMENT_KOD")] = {new TvynDbControl2(edDokument_Kod, QString(), 0),
                                         QStringLiteral("Numer dokumentu źródłowego"), 35, true};
    m[QStringLiteral("DOKUMENT_DATA_WPLYWU")] = {new TvynDbControl2(dtDokument_Data_Wplywu, QString(), dzis), opis, -1,
                                                 true};
    m[QStringLiteral("DOKUMENT_DATA_WYSTAWIENIA")] = {new TvynDbControl2(dtDokument_Data_Wystawienia, QString(), dzis),
                                                      opis, -1, true};
    RejestrujKontrolki(&m);
}

void TfrDewCenEdc::RamkiZalezne()
{
    // Made before the checks below, so Zakladki exists even when no list can be opened and the tab
    // stays empty.
    Zakladki = std::make_unique<TvynZakladki>(lcgZakladki);
    constexpr int n = IDX("MI_DPZCEN");
    auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciSpecyfikacja"));
    if (!element || !AppIF || !AppIF->ListFrames.Exs(n))
        return;
    // Ties the list to this document: with PkValue 57 its rows are those with FK_DEW = 57.
    // TfmDpzCenLst::EdytujRekord takes the document key from the same _@FK_VALUE entry.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")}, {QStringLiteral("_@FK_VALUE"), PkValue}};
    // The list works with the logic index MI_DPZCEN over the view MI_DPZDS. An opener's result
    // that is null or not a TxfmListaZalezna fails the cast and is not registered.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->ListFrames.Val(n)(n, IDX("MI_DPZDS"), &params, this)))
        Zakladki->Rejestruj(lista, element);
}
