// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCewEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uCatListy.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QDateTime>
#include <QButtonGroup>
#include <QRadioButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

const QString kOpis = QStringLiteral("opis...");
const QString kMetodaWyceny = QStringLiteral("Metoda wyceny");

// The methods in their numbers' order: code and the item of the button.
struct TMetoda
{
    const char *kod;
    const char *pozycja;
};
// The position in this array is the number kept in m_metoda: 0 KWT, 1 CEW, 2 CZK. The button
// arrays in the constructor, ControlsDep and ustawRadio follow the same order; changing one alone
// would store the wrong code.
constexpr TMetoda kMetody[] = {{"KWT", "lciKwt"}, {"CEW", "lciCew"}, {"CZK", "lciCzk"}};

// Searches by object name and gives null when there is no such item; wlacz and podpisz then do
// nothing.
w::LayoutItem *pozycja(QWidget *forma, const char *nazwa)
{
    return forma->findChild<w::LayoutItem *>(QLatin1String(nazwa));
}

void wlacz(QWidget *forma, const char *nazwa, bool tak)
{
    if (w::LayoutItem *p = pozycja(forma, nazwa))
        p->setEnabled(tak);
}

void podpisz(QWidget *forma, const char *nazwa, const QString &podpis)
{
    if (w::LayoutItem *p = pozycja(forma, nazwa)) {
        p->setCaption(podpis);
        p->setCaptionVisible(true);
    }
}

}   // namespace

TfrCewEdc::TfrCewEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frCewEdc"));
    cat::TytulFormularza(*this,
                         edycja ? QStringLiteral(" · EDYCJA CENY EWIDENCYJNEJ · ")
                                : QStringLiteral(" · NOWA CENA EWIDENCYJNA · "));
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    meCena_Ewidencyjna = vyn::views::Kalkulator(QStringLiteral("meCena_Ewidencyjna"), "erFrKwota");
    dtData_Obowiazujaca_Od = Edytor<w::DateEdit>(QStringLiteral("dtData_Obowiazujaca_Od"), w::EditKind::Date);

    // The product is shown but cannot be changed in this form.
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), edFk_Prd)->setEnabled(false);
    const std::pair<QRadioButton **, const char *> radia[] = {
        {&rbKwt, "Koszt wytworzenia"}, {&rbCew, "Cena ewidencyjna"}, {&rbCzk, "Cena zakupu"}};
    auto *metody = new QButtonGroup(this);   // the buttons stand in items of their own
    for (std::size_t i = 0; i < std::size(radia); ++i) {
        auto *rb = new QRadioButton(QString::fromUtf8(radia[i].second));
        // Adding 3 skips the "lci" prefix, so "lciKwt" gives the button name "rbKwt" and, below,
        // the item name "Kwt".
        rb->setObjectName(QStringLiteral("rb") + QLatin1String(kMetody[i].pozycja + 3));
        *radia[i].first = rb;
        // The group is exclusive by default, so checking one button clears the others even when
        // they have different parents.
        metody->addButton(rb);
        Pozycja(lcgMainControls, QLatin1String(kMetody[i].pozycja + 3), QString(), rb);
        // toggled fires both for the button switched off and the one switched on; the test lets
        // only the latter through. It also fires on setChecked from code, so ustawRadio updates
        // m_metoda by this path as well.
        connect(rb, &QRadioButton::toggled, this, [this](bool zaznaczony) {
            if (zaznaczony)
                rbRodzajCenyClick();
        });
    }
    Pozycja(lcgMainControls, QStringLiteral("CenaEwidencyjna"), QStringLiteral("Cena ewidencyjna"), meCena_Ewidencyjna);
    Pozycja(lcgMainControls, QStringLiteral("Dataod"), QStringLiteral("Obowiązująca od"), dtData_Obowiazujaca_Od);
}

// Links the product, price and start date to their fields. RODZAJ_CENY has no link here, because
// three buttons share it; MapujWartosciZBazy reads it and WczytajWartosci writes it.
void TfrCewEdc::PrzypiszKontrolki()
{
    m_produkt = new TvynEditId2(edFk_Prd, QStringLiteral("0"));
    if (TvynTable *produkty = AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr)
        m_produkt->SetView(produkty, QStringLiteral("KOD"), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_CEW_PRD")] = {m_produkt, kOpis, 10, true};
    m[QStringLiteral("CENA_EWIDENCYJNA")] = {new TvynDbControl2(meCena_Ewidencyjna, QStringLiteral("0"), 0),
                                             QStringLiteral("Cena ewidencyjna"), 12, true};
    // A valid date with a null QTime gives midnight, so the value passed is today without a time
    // of day.
    m[QStringLiteral("DATA_OBOWIAZYWANIA_OD")] = {
        new TvynDbControl2(dtData_Obowiazujaca_Od, QString(), QDateTime(QDate::currentDate(), QTime())), kOpis, -1,
        true};
    RejestrujKontrolki(&m);
}

// Section 2 needs the product ID held by m_produkt, so the sections run after the base BeforeShow.
void TfrCewEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    ControlsDep(1);
    ControlsDep(2);
}

// Section 1 sets the start date's state, section 2 prepares the methods for the product, and
// section 3 follows a change of the chosen button. Any other number is reported as an error.
void TfrCewEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    // The start can be entered only for a new price. LogCew::SprawdzPoprawnosc compares it with
    // earlier prices on insert alone, so a date changed during an edit would go unchecked.
    case 1: wlacz(this, "lciDataod", !TrybEdycji); break;
    case 2: {
        QString koncowy;
        if (TvynTable *produkty = AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr)
            produkty->SelectFieldPk(koncowy, QStringLiteral("PRODUKT_KONCOWY"),
                                    QString::number(m_produkt ? m_produkt->GetId() : 0));
        // "0" hides KWT and preselects CEW; "1" hides CZK and preselects KWT. Any other value,
        // including the empty text left when the product cannot be read, keeps all three buttons
        // and sets no default.
        if (koncowy.trimmed() == u"0") {
            w::LayoutGroup::setItemVisible(this, QStringLiteral("lciKwt"), false);
            rbCew->setChecked(true);
            podpisz(this, "lciCew", kMetodaWyceny);
            // Set explicitly because setChecked emits no toggled signal when the button is already
            // checked, and section 3 would then not run.
            m_metoda = 1;
        } else if (koncowy.trimmed() == u"1") {
            w::LayoutGroup::setItemVisible(this, QStringLiteral("lciCzk"), false);
            rbKwt->setChecked(true);
            podpisz(this, "lciKwt", kMetodaWyceny);
            m_metoda = 0;
        }
        // Must follow the defaults so that the stored method replaces them. Editing a CZK price of
        // a product with "0" first checks CEW (m_metoda 1), then CZK, whose signal sets m_metoda
        // to 2.
        MapujWartosciZBazy();
        // The price can be typed only for the CEW method. It is set here as well as in section 3,
        // since no button may have changed state.
        wlacz(this, "lciCenaEwidencyjna", rbCew->isChecked());
        break;
    }
    case 3: {
        const QRadioButton *przyciski[] = {rbKwt, rbCew, rbCzk};
        // If no button is checked, m_metoda keeps its previous value.
        for (int i = 0; i < 3; ++i)
            if (przyciski[i]->isChecked()) {
                m_metoda = i;
                break;
            }
        wlacz(this, "lciCenaEwidencyjna", rbCew->isChecked());
        break;
    }
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad, 0);
    }
}

// Selects the button of the stored method when a price is edited; for a new price it returns at
// once and the default stays. A code not found in kMetody leaves the selection unchanged.
void TfrCewEdc::MapujWartosciZBazy()
{
    if (!TrybEdycji || !LogicObject || !LogicObject->Tabela())
        return;
    QString rodzaj;
    LogicObject->Tabela()->SelectFieldPk(rodzaj, QStringLiteral("RODZAJ_CENY"), IdRekordu);
    for (int i = 0; i < int(std::size(kMetody)); ++i)
        if (rodzaj.trimmed() == QLatin1String(kMetody[i].kod))
            ustawRadio(i);
}

void TfrCewEdc::ustawRadio(int metoda)
{
    QRadioButton *przyciski[] = {rbKwt, rbCew, rbCzk};
    if (metoda >= 0 && metoda < 3)
        przyciski[metoda]->setChecked(true);
}

void TfrCewEdc::rbRodzajCenyClick()
{
    ControlsDep(3);
}

// The base collects the linked controls first, then the method code is added, replacing any value
// already under that key. m_metoda = 2 writes "CZK"; a number outside the array writes an empty
// text.
void TfrCewEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    (*wartosci)[QStringLiteral("RODZAJ_CENY")] =
        m_metoda >= 0 && m_metoda < int(std::size(kMetody)) ? QLatin1String(kMetody[m_metoda].kod) : QString();
}
