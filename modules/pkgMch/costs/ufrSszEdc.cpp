// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSszEdc.h"

#include "Editors.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uMchWybory.h"
#include "uvynTable.h"

#include <QLabel>

namespace {

namespace w = vyn::widgets;

// These numbers are compared with the id that typ() returns, so they have to match the ID values
// of the MI_SST rows. Type 1 is also the one handed to the type binding in PrzypiszKontrolki.
constexpr int kTypPracownika = 1;
constexpr int kTypCzesci = 2;

// The object name is "be" plus nazwa, while nazwa itself names the layout item.
w::ButtonEdit *wyborSszEdc(w::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta)
{
    auto *be = mch::Edytor<w::ButtonEdit>(QStringLiteral("be") + nazwa, w::EditKind::ButtonEdit, 2);
    mch::Pozycja(grupa, nazwa, etykieta, be);
    return be;
}

w::LabelEdit *ukrytaSszEdc(w::LayoutGroup *grupa, const QString &nazwa)
{
    auto *la = mch::Edytor<w::LabelEdit>(QStringLiteral("la") + nazwa, w::EditKind::Label);
    mch::Pozycja(grupa, nazwa, QString(), la)->setVisible(false);
    return la;
}

// kolumna is read as Latin-1, so it should stay a plain ASCII column name.
TvynEditId2 *wiazanieSszEdc(w::ButtonEdit *be, TvynView *widok, const char *kolumna)
{
    auto *id = new TvynEditId2(be, QStringLiteral("0"));
    id->SetView(widok, QLatin1String(kolumna), QString());
    return id;
}

}   // namespace

// Only the widgets and their signals are set up here; the m_ bindings stay null until
// PrzypiszKontrolki. typ() allows for that, but the button handlers use the bindings directly, so
// they must not run earlier.
TfrSszEdc::TfrSszEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    cbFk_Ssz_Sst = mch::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Ssz_Sst"), w::EditKind::ComboBox);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Ssz_Sst"), QStringLiteral("Typ"), cbFk_Ssz_Sst);
    beFk_Ssz_Prc = wyborSszEdc(lcgMainControls, QStringLiteral("Fk_Ssz_Prc"), QStringLiteral("Pracownik"));
    // A horizontal group of its own keeps the amount and its " PLN" label on one line.
    auto *kwota = new w::LayoutGroup(QStringLiteral("lcgKoszt"), w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(kwota);
    ceKoszt = mch::Edytor<w::CalcEdit>(QStringLiteral("ceKoszt"), w::EditKind::Calc, [](w::EditProperties &e) {
        e.decimalPlaces = 2;
        e.thousandSeparator = true;
    });
    mch::Pozycja(kwota, QStringLiteral("Koszt"), QStringLiteral("Koszt"), ceKoszt);
    auto *pln = new QLabel(QStringLiteral(" PLN"));
    pln->setObjectName(QStringLiteral("laPln"));
    auto *elementPln = mch::Pozycja(kwota, QStringLiteral("Pln"), QString(), pln);
    elementPln->setCaptionVisible(false);
    beFk_Ssz_Sdz = wyborSszEdc(lcgMainControls, QStringLiteral("Fk_Ssz_Sdz"), QStringLiteral("Czynność"));
    beFk_Ssz_Prd = wyborSszEdc(lcgMainControls, QStringLiteral("Fk_Ssz_Prd"), QStringLiteral("Część"));
    laFk_Ssz_Srw = ukrytaSszEdc(lcgMainControls, QStringLiteral("Fk_Ssz_Srw"));
    laRzeczywisty = ukrytaSszEdc(lcgMainControls, QStringLiteral("Rzeczywisty"));
    mch::UstawTytul(this, edycja ? QStringLiteral(" · EDYCJA KOSZTU · ") : QStringLiteral(" · NOWY KOSZT · "));

    connect(cbFk_Ssz_Sst, &w::EditorWidget::valueChanged, this, &TfrSszEdc::cbFk_Ssz_SstPropertiesChange);
    connect(beFk_Ssz_Prc, &w::EditorWidget::buttonClicked, this, &TfrSszEdc::beFk_Ssz_PrcPropertiesButtonClick);
    connect(beFk_Ssz_Sdz, &w::EditorWidget::buttonClicked, this, &TfrSszEdc::beFk_Ssz_SdzPropertiesButtonClick);
    connect(beFk_Ssz_Prd, &w::EditorWidget::buttonClicked, this, &TfrSszEdc::beFk_Ssz_PrdPropertiesButtonClick);
}

void TfrSszEdc::PrzypiszKontrolki()
{
    // These four bindings are kept as members because typ(), the button handlers and
    // WczytajWartosci need the chosen ids later; the other controls are reached only through the
    // registered links.
    m_typ = new TvynComboBoxId2(cbFk_Ssz_Sst, QString::number(kTypPracownika), false);
    m_typ->SetView(AppIF->Tables.Val(IDX("MI_SST")), QStringLiteral("KOD"), QString(), QStringLiteral("ID"));
    m_pracownik = wiazanieSszEdc(beFk_Ssz_Prc, AppIF->Tables.Val(IDX("MI_PRC")), "KOD");
    // The activity is looked up in Views, unlike the other three, which come from Tables.
    m_czynnosc = wiazanieSszEdc(beFk_Ssz_Sdz, AppIF->Views.Val(IDX("MI_SRWDZL")), "DZL_OPIS");
    m_czesc = wiazanieSszEdc(beFk_Ssz_Prd, AppIF->Tables.Val(IDX("MI_PRD")), "KOD");

    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_SSZ_SST")] = {m_typ, QStringLiteral("Typ"), 10, true};
    m[QStringLiteral("FK_SSZ_PRC")] = {m_pracownik, QStringLiteral("Pracownik"), 10, true};
    m[QStringLiteral("KOSZT")] = {new TvynDbControl2(ceKoszt, QStringLiteral("0"), 0), QStringLiteral("Koszt"), 0,
                                  true};
    m[QStringLiteral("FK_SSZ_SDZ")] = {m_czynnosc, QStringLiteral("Czynność"), 10, true};
    m[QStringLiteral("FK_SSZ_PRD")] = {m_czesc, QStringLiteral("Część"), 10, true};
    // The hidden order id is more than a saved column: the activity chooser reads it from this
    // label to know whose activities to offer.
    m[QStringLiteral("FK_SSZ_SRW")] = {new TvynDbControl2(laFk_Ssz_Srw, QString()), opis, 10, true};
    m[QStringLiteral("RZECZYWISTY")] = {new TvynDbControl2(laRzeczywisty, QString()), opis, 10, true};
    RejestrujKontrolki(&m);
}

void TfrSszEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The type of a saved cost cannot change.
    cbFk_Ssz_Sst->setEnabled(Nowy);
    // Called by hand so that the employee and part rows fit the starting type even when no
    // valueChanged signal has come.
    cbFk_Ssz_SstPropertiesChange();
}

int TfrSszEdc::typ() const
{
    // Before the binding exists the answer is 0, which equals neither type constant, so both
    // dependent rows would be hidden.
    return m_typ ? m_typ->GetId() : 0;
}

void TfrSszEdc::cbFk_Ssz_SstPropertiesChange()
{
    // The items are found by name, "lci" plus the name given in the constructor, so both places
    // must change together. Hiding does not clear: an employee picked under type 1 stays in the
    // binding after a switch to type 2, and WczytajWartosci drops it from the values.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciFk_Ssz_Prc"), typ() == kTypPracownika);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciFk_Ssz_Prd"), typ() == kTypCzesci);
}

void TfrSszEdc::beFk_Ssz_PrcPropertiesButtonClick(int przycisk)
{
    // Button 1 empties the field; any other button opens the chooser. The activity and part
    // handlers follow the same rule.
    if (przycisk == 1) {
        m_pracownik->SetNullId();
        return;
    }
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                    {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden},
                    {QStringLiteral("NIE_SYSTEMOWY"), AppLog::kJeden},
                    {QStringLiteral("PRACOWNICY_UR"), AppLog::kJeden}};
    const int id = mch::Wybierz(IDX("MI_PRC"), params, this);
    // Without a picked record the field keeps its former employee.
    if (id <= 0)
        return;
    // The pick is tested once more on its own, besides the filter parameters given to the list; an
    // employee who fails leaves the field unchanged.
    if (!mch::PracownikAktywny(id))
        return;
    m_pracownik->ChangeId(id);
}

void TfrSszEdc::beFk_Ssz_SdzPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        m_czynnosc->SetNullId();
        return;
    }
    mch::TWyborCzynnosci wybor;
    // toInt gives 0 when the label is empty or holds no number, so the chooser then gets order 0.
    wybor.zlecenie = laFk_Ssz_Srw->value().toString().toInt();
    wybor.biezaca = m_czynnosc->GetId();
    wybor.zLokalizacja = true;
    const int id = mch::WybierzCzynnosc(wybor, this);
    if (id > 0)
        m_czynnosc->ChangeId(id);
}

void TfrSszEdc::beFk_Ssz_PrdPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        m_czesc->SetNullId();
        return;
    }
    const int id = mch::WybierzCzesc(this);
    if (id > 0)
        m_czesc->ChangeId(id);
}

// Lets the base do its work first, then corrects the map in place, so that an employee or part
// that does not belong to the type is not passed on.
void TfrSszEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    const int t = typ();
    // Sets a column to kNull when the condition holds or when its value is "0" or empty. With type
    // 1, employee 7, activity 0 and part 12, the employee stays 7 while the activity and the part
    // become kNull. Inside the lambda, w is the column's value and hides the namespace alias.
    auto zerujGdy = [wartosci](const char *kolumna, bool warunek) {
        QString &w = (*wartosci)[QLatin1String(kolumna)];
        if (warunek || w == u"0" || w.isEmpty())
            w = AppLog::kNull;
    };
    zerujGdy("FK_SSZ_PRC", t != kTypPracownika);
    // The activity is allowed for every type, so only "0" or an empty value turns into kNull.
    zerujGdy("FK_SSZ_SDZ", false);
    zerujGdy("FK_SSZ_PRD", t != kTypCzesci);
    QString &rzeczywisty = (*wartosci)[QStringLiteral("RZECZYWISTY")];
    // A blank flag is written as "0", so the column does not go on empty.
    if (rzeczywisty.trimmed().isEmpty())
        rzeczywisty = QStringLiteral("0");
}

#include "moc_ufrSszEdc.cpp"
