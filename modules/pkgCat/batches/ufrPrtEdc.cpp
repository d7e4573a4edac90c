// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrtEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uCatEdytory.h"
#include "uCatListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QDateTime>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// One column of the row of key `klucz` in the table of identifier n; empty when none.
QString pole(int n, const QString &kolumna, const QString &klucz)
{
    // An empty or non-numeric key is looked up as 0, and a missing table leaves the result empty.
    // Lookups can therefore be chained without checking each step.
    QString wartosc;
    if (TvynTable *t = AppIF ? AppIF->Tables.Val(n) : nullptr)
        t->SelectFieldPk(wartosc, kolumna, QString::number(klucz.trimmed().toInt()));
    return wartosc.trimmed();
}

w::CheckBoxEdit *flaga(const char *nazwa, const char *podpis)
{
    // The lambda keeps only the pointer to the caption, so pass a string literal, which lives as
    // long as the program. The caption is decoded as UTF-8 because it holds Polish letters.
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [podpis](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QString::fromUtf8(podpis);
    });
}

}   // namespace

TfrPrtEdc::TfrPrtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrtEdc"));
    cat::TytulFormularza(*this, edycja ? QStringLiteral(" · EDYCJA PARTII · ") : QStringLiteral(" · NOWA PARTIA · "));
    edNumer_Partii = Edytor<w::TextEdit>(QStringLiteral("edNumer_Partii"), w::EditKind::Text);
    ckTermin_Waznosci = flaga("ckTermin_Waznosci", "Termin ważności");
    dtTermin_Waznosci = Edytor<w::DateEdit>(QStringLiteral("dtTermin_Waznosci"), w::EditKind::Date);
    cbFk_Prt_Lkl = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Prt_Lkl"), w::EditKind::ComboBox);
    ckKontrola_Jakosci = flaga("ckKontrola_Jakosci", "Wymagana kontrola jakości");
    ckMaterial_Powierzony = flaga("ckMaterial_Powierzony", "Materiał powierzony ");

    Pozycja(lcgMainControls, QStringLiteral("Numer_Partii"), QStringLiteral("Numer partii"), edNumer_Partii);
    // The box and the date share one group, so that both can be hidden together for a product
    // without expiry dates.
    auto *data = new w::LayoutGroup(QStringLiteral("lcgData"), w::LayoutGroup::Horizontal);
    Pozycja(data, QStringLiteral("ckTermin_Waznosci"), QString(), ckTermin_Waznosci)->setCaptionVisible(false);
    Pozycja(data, QStringLiteral("dtTermin_Waznosci"), QString(), dtTermin_Waznosci)->setCaptionVisible(false);
    lcgMainControls->addItem(data);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Prt_Lkl"), QStringLiteral("Lokalizacja"), cbFk_Prt_Lkl);
    // Only the layout items are hidden. The editors must still be created, as PrzypiszKontrolki
    // binds them and their values go through the form.
    for (auto [nazwa, ukryta] : {std::pair<const char *, QWidget *>{"Kontrola_Jakosci", ckKontrola_Jakosci},
                                 {"Material_Powierzony", ckMaterial_Powierzony}})
        Pozycja(lcgMainControls, QLatin1String(nazwa), QString(), ukryta)->setVisible(false);

    if (edycja) {
        const QString linia = pole(IDX("MI_PRT"), QStringLiteral("FK_PRT_DPZ"), id);
        const QString dokument = pole(IDX("MI_DPZ"), QStringLiteral("FK_DEW"), linia);
        m_magazyn = pole(IDX("MI_DEW"), QStringLiteral("FK_MGZ"), dokument);
        const int produkt = pole(IDX("MI_DPZ"), QStringLiteral("FK_PRD"), linia).toInt();
        data->setVisible(RejestracjaWaznosciPartii(produkt));
    }
    connect(ckTermin_Waznosci, &w::EditorWidget::valueChanged, this,
            [this] { ckTermin_WaznosciPropertiesEditValueChanged(); });
}

bool TfrPrtEdc::RejestracjaWaznosciPartii(int produkt)
{
    // A product that is not found gives an empty text and so counts as not registering expiry
    // dates.
    return pole(IDX("MI_PRD"), QStringLiteral("TERMIN_WAZNOSCI"), QString::number(produkt)) == u"1";
}

void TfrPrtEdc::PrzypiszKontrolki()
{
    m_lokalizacja = new TvynComboBoxId2(cbFk_Prt_Lkl, QStringLiteral("0"), false);
    m_lokalizacja->SetProperty(QStringLiteral("FIRST_POSITION"), QString());
    TvynTable *lokalizacje = AppIF ? AppIF->Tables.Val(IDX("MI_LKL")) : nullptr;
    // Locations are loaded only when editing, since only then is the receiving warehouse known. An
    // empty m_magazyn becomes 0 in the filter rather than lifting it, so locations of all
    // warehouses are never offered by accident.
    if (lokalizacje && TrybEdycji) {
        const TAppMapa warunek{{QStringLiteral("FK_LKL_MGZ"), QString::number(m_magazyn.toInt())}};
        m_lokalizacja->SetView(lokalizacje, QStringLiteral("KOD"), lokalizacje->MakeWhere(&warunek, QString()),
                               QString());
    }
    TvynDbControlLinks2 m;
    m[QStringLiteral("NUMER_PARTII")] = {new TvynDbControl2(edNumer_Partii, QString(), 0),
                                         QStringLiteral("Numer partii"), 50, true};
    // One column bound to two controls: the box says whether there is a date, the edit says which.
    // "_@NULL" stands for no date, and the default is today at midnight, as an invalid QTime in a
    // QDateTime with a valid date means 00:00.
    m[QStringLiteral("TERMIN_WAZNOSCI")] = {new TvynDbControl2(ckTermin_Waznosci, dtTermin_Waznosci,
                                                               QStringLiteral("_@NULL"),
                                                               QDateTime(QDate::currentDate(), QTime())),
                                            QStringLiteral("Termin ważności"), -1, true};
    m[QStringLiteral("MATERIAL_POWIERZONY")] = {
        new TvynDbControl2(ckMaterial_Powierzony, &TAppInterface::CheckBoxStd, false),
        QStringLiteral("Materiał powierzony"), 10, true};
    m[QStringLiteral("FK_PRT_LKL")] = {m_lokalizacja, QStringLiteral("Lokalizacja"), 10, true};
    m[QStringLiteral("KONTROLA_JAKOSCI")] = {new TvynDbControl2(ckKontrola_Jakosci, &TAppInterface::CheckBoxStd, false),
                                             QStringLiteral("Wymagana kontrola jakości"), 10, true};
    RejestrujKontrolki(&m);
}

void TfrPrtEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();   // the binding of the expiry date enables the date edit by the box
}

void TfrPrtEdc::ckTermin_WaznosciPropertiesEditValueChanged()
{
    // Follows each change of the box, so a date can be typed only while the box is ticked.
    dtTermin_Waznosci->setEnabled(cat::Zaznaczony(ckTermin_Waznosci));
}

void TfrPrtEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base goes first so that the location set below has the last word in the map.
    TxfrEdycja::WczytajWartosci(wartosci);
    // Id 0 means no location is chosen; the marker then replaces whatever the map held, so that 0
    // is not saved as a key. A chosen location, say 5, leaves the base's entry untouched. The null
    // check covers a call made before PrzypiszKontrolki.
    if (wartosci && (!m_lokalizacja || m_lokalizacja->GetId() == 0))
        (*wartosci)[QStringLiteral("FK_PRT_LKL")] = QStringLiteral("_@NULL");
}
