// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrAbn2KntEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Edits the link between a subscription and a contractor in stages. The constructor builds the
// widgets and connects the signals, PrzypiszKontrolki wraps the widgets and binds them to columns,
// AfterCreate brings the price fields in step with the price choice, and BeforeShow works out the
// end date of a new record. The three combo wrappers are null until PrzypiszKontrolki has run, so
// a handler that can fire earlier has to test them.
w::ComboBoxEdit *a2kLista(const char *nazwa)
{
    return Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox);
}

// Null if the editor's inner widget is not a QComboBox, so callers test the result before use.
QComboBox *a2kCombo(w::ComboBoxEdit *pole)
{
    return qobject_cast<QComboBox *>(pole->inputWidget());
}

QLabel *a2kEtykieta(const char *nazwa, const QString &tekst = QString())
{
    auto *l = new QLabel(tekst);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

// The end of n periods of the kind (0 weeks, 1 months, 2 quarters, 3 years) after the date; a month
// step clamps to the target month's last day. Any other kind: the date itself.
QDate poOkresach(const QDate &od, int rodzaj, int n)
{
    switch (rodzaj) {
    // 7LL makes the product 64-bit, the type addDays takes; 4 weeks from 1 March give 29 March.
    case 0: return od.addDays(7LL * n);
    // 31 January plus one month gives 28 February, or 29 in a leap year.
    case 1: return od.addMonths(n);
    // Two quarters are six months: 15 January becomes 15 July.
    case 2: return od.addMonths(3 * n);
    case 3: return od.addYears(n);
    // BeforeShow passes -1 for a kind it could not read, which ends here and leaves the date
    // unchanged.
    default: return od;
    }
}

// Null without AppIF, so code that calls a method on the result has to test it first.
TvynTable *tabela(const char *identyfikator)
{
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

}   // namespace

TfrAbn2KntEdc::TfrAbn2KntEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frAbn2KntEdc"));
    vyn::views::TytulFormularza(*this, edycja ? QStringLiteral(" · EDYCJA · ") : QStringLiteral(" · NOWY ... · "));
    cbFkAbn = a2kLista("cbFkAbn");
    cbFkKnt = a2kLista("cbFkKnt");
    rgCena = Edytor<w::RadioGroupEdit>(QStringLiteral("rgCena"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
        // The values 0 and 1 are bound to CENA and are also tested in rgCenaPropertiesChange, so
        // they cannot be renumbered in one place alone.
        e.choices = {{0, QStringLiteral("Pobierana z cennika kontrahenta"), -1},
                     {1, QStringLiteral("Cena przypisana dla abonamentu"), -1}};
    });
    cbCenniki = a2kLista("cbCenniki");
    edCenaWlasna = vyn::views::Kalkulator(QStringLiteral("edCenaWlasna"), "cxerFrCena_Sprzedazy");
    laWaluta = a2kEtykieta("laWaluta");
    laJm = a2kEtykieta("laJm");
    laCena = a2kEtykieta("laCena", QStringLiteral(" "));
    ckRabat = Edytor<w::CheckBoxEdit>(QStringLiteral("ckRabat"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Uwzględniaj rabat kontrahenta");
    });
    dtDataOd = Edytor<w::DateEdit>(QStringLiteral("dtDataOd"), w::EditKind::Date);
    dtDataDo = Edytor<w::DateEdit>(QStringLiteral("dtDataDo"), w::EditKind::Date);

    lciAbn = Pozycja(lcgMainHeaderControls, QStringLiteral("Abn"), QStringLiteral(" Abonament"), cbFkAbn);
    lcKnt = Pozycja(lcgMainHeaderControls, QStringLiteral("Knt"), QStringLiteral(" Kontrahent"), cbFkKnt);
    Pozycja(lcgMainControls, QStringLiteral("Cena"), QStringLiteral("Cena sprzedaży"), rgCena);
    lcgCenaWlasna = new w::LayoutGroup(QStringLiteral("lcgCenaWlasna"), w::LayoutGroup::Horizontal);
    Pozycja(lcgCenaWlasna, QStringLiteral("Cennik"), QStringLiteral("Cennik"), cbCenniki);
    Pozycja(lcgCenaWlasna, QStringLiteral("CenaWlasna"), QString(), edCenaWlasna)->setCaptionVisible(false);
    for (QLabel *l : {laWaluta, laJm, laCena})
        Pozycja(lcgCenaWlasna, l->objectName(), QString(), l)->setCaptionVisible(false);
    lcgMainControls->addItem(lcgCenaWlasna);
    // Matches choice 0; rgCenaPropertiesChange enables the group for choice 1.
    lcgCenaWlasna->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Rabat"), QStringLiteral(" "), ckRabat);
    auto *okres = new w::LayoutGroup(QStringLiteral("lcgOkres"), w::LayoutGroup::Horizontal);
    Pozycja(okres, QStringLiteral("DataOd"), QStringLiteral("Okres abonamentu od"), dtDataOd);
    Pozycja(okres, QStringLiteral("DataDo"), QStringLiteral(" do"), dtDataDo);
    lcgMainControls->addItem(okres);

    connect(rgCena, &w::EditorWidget::valueChanged, this, [this] { rgCenaPropertiesChange(); });
    // The labels follow the list whoever changes it: the user, a loaded record, the price source.
    if (QComboBox *c = a2kCombo(cbCenniki))
        connect(c, &QComboBox::currentIndexChanged, this, [this] { cbCennikiPropertiesChange(); });
}

TfrAbn2KntEdc::~TfrAbn2KntEdc() = default;

void TfrAbn2KntEdc::PrzypiszKontrolki()
{
    m_abonament = new TvynComboBoxId2(cbFkAbn, QString(), true);
    m_kontrahent = new TvynComboBoxId2(cbFkKnt, QString(), true);
    m_cennik = new TvynComboBoxId2(cbCenniki, QString(), true);
    m_abonament->SetView(tabela("MI_ABN"), QStringLiteral("KOD"), QString(), QString());
    // MakeWhere is called on the table itself, hence the null test here. The condition offers only
    // contractors whose SYSTEMOWY is 0.
    if (TvynTable *kontrahenci = tabela("MI_KNT")) {
        const TvynRecord warunek{{QStringLiteral("SYSTEMOWY"), QStringLiteral("0")}};
        m_kontrahent->SetView(kontrahenci, QStringLiteral("KOD"), kontrahenci->MakeWhere(&warunek, QString()),
                              QString());
    }
    m_cennik->SetView(tabela("MI_CNN"), QStringLiteral("KOD"), QString(), QString());
    // A new subscriber starts with the contractor handed over in ID_KNT; text that is not a number
    // becomes 0. This follows SetView, so the list has its source before an id is chosen.
    if (!TrybEdycji)
        m_kontrahent->ChangeId(AppLog::vynValue(Params, QStringLiteral("ID_KNT")).trimmed().toInt());
    // The application's own date goes before the computer's clock, which serves only when the
    // former is absent or invalid. Below, the empty QTime sets the defaults to midnight.
    const QDateTime dzis = AppData && AppData->Data.isValid() ? AppData->Data : QDateTime::currentDateTime();
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_ABN")] = {m_abonament, QStringLiteral("0"), 0, false};
    m[QStringLiteral("FK_KNT")] = {m_kontrahent, QStringLiteral("0"), 0, false};
    m[QStringLiteral("FK_CNN")] = {m_cennik, QStringLiteral("0"), 0, true};
    m[QStringLiteral("DATA_OD")] = {new TvynDbControl2(dtDataOd, QString(), QDateTime(dzis.date(), QTime())), QString(),
                                    0, true};
    // Today is only the starting point for a new record: BeforeShow moves this date forward by the
    // subscription's periods.
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(dtDataDo, QString(), QDateTime(dzis.date(), QTime())), QString(),
                                    0, true};
    m[QStringLiteral("RABAT_KNT")] = {new TvynDbControl2(ckRabat, &TAppInterface::CheckBoxStd, false), QString(), 10,
                                      true};
    m[QStringLiteral("CENA")] = {new TvynDbControl2(rgCena, 0), QStringLiteral("cena"), 10, true};
    m[QStringLiteral("CENA_WLASNA")] = {new TvynDbControl2(edCenaWlasna, QStringLiteral("0"), 0),
                                        QStringLiteral("cena własna"), 10, true};
    RejestrujKontrolki(&m);
    // The field is hidden but stays bound, so its column remains among the registered controls.
    if (AppLog::vynValue(Params, QStringLiteral("_@MULTISELECT")) == u"1")
        lcKnt->setVisible(false);
}

void TfrAbn2KntEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // Called by hand, so that the price fields fit the loaded choice even if loading it raised no
    // change signal.
    rgCenaPropertiesChange();
}

void TfrAbn2KntEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // New records only: in edit mode the stored end date would move further on with each opening
    // of the form.
    if (!TrybEdycji && m_abonament) {
        TvynRecord abonament;
        TvynTable *abonamenty = tabela("MI_ABN");
        if (abonamenty && m_abonament->GetId() > 0
            && abonamenty->SelectRecordPk(&abonament, QString::number(m_abonament->GetId()), true) > 0) {
            const int n = AppLog::vynValue(&abonament, QStringLiteral("ILOSC_OKRESOW")).trimmed().toInt();
            bool liczba = false;
            // toInt gives 0 for unreadable text as well, and 0 means weeks. The flag tells the two
            // apart, so an empty OKRES does not add weeks.
            const int rodzaj = AppLog::vynValue(&abonament, QStringLiteral("OKRES")).trimmed().toInt(&liczba);
            // Counts from the end date already in the field. With 15 March there, kind 1 and 12
            // periods, the result is 15 March of the next year.
            const QDate koniec = dtDataDo->value().toDate();
            if (koniec.isValid())
                dtDataDo->setValue(poOkresach(koniec, liczba ? rodzaj : -1, n));
        }
    }
    // Locked in both modes, after the base class has done its own setup.
    lciAbn->setEnabled(false);
    cbFkAbn->setEnabled(false);
}

void TfrAbn2KntEdc::WczytajWartosci(TMapa *wartosci)
{
    // The caller's map is replaced, not merged: it comes back empty when no controls are
    // registered. A null pointer is ignored.
    if (wartosci)
        *wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
}

void TfrAbn2KntEdc::rgCenaPropertiesChange()
{
    // An unset value converts to 0 and so counts as the contractor's price list.
    const int i = rgCena->value().toInt();
    if (i == 0) {
        lcgCenaWlasna->setEnabled(false);
        if (QComboBox *c = a2kCombo(cbCenniki))
            c->setCurrentIndex(-1);
        edCenaWlasna->setValue(0.0);
    } else if (i == 1) {
        // Only enables the group. The list and price stay as they are, so a stored own price
        // survives the call from AfterCreate.
        lcgCenaWlasna->setEnabled(true);
    }
}

void TfrAbn2KntEdc::cbCennikiPropertiesChange()
{
    // The signal is connected in the constructor, before PrzypiszKontrolki creates m_cennik, hence
    // the null test.
    const int cnn = m_cennik ? m_cennik->GetId() : 0;
    if (cnn < 1)
        return;
    TvynRecord cennik;
    TvynRecord waluta;
    TvynTable *cenniki = tabela("MI_CNN");
    TvynTable *waluty = tabela("MI_WLT");
    // Two lookups in a row: the price list gives FK_WLT, which is the key of the currency. Both
    // labels keep their text unless both rows are found.
    if (cenniki && cenniki->SelectRecordPk(&cennik, QString::number(cnn), true) > 0 && waluty
        && waluty->SelectRecordPk(&waluta, AppLog::vynValue(&cennik, QStringLiteral("FK_WLT")), true) > 0) {
        laWaluta->setText(AppLog::vynValue(&waluta, QStringLiteral("KOD")));
        // Only an exact "0" means net; an empty field reads as gross.
        laCena->setText(AppLog::vynValue(&cennik, QStringLiteral("BRUTTO")).trimmed() == u"0"
                            ? QStringLiteral(" netto")
                            : QStringLiteral(" brutto"));
    }
    TvynTable *abonamenty = tabela("MI_ABN");
    QString produkt;
    // The unit is reached through the subscription: its FK_PRD leads to the product, which holds
    // the symbol. If the product table is missing, the label shows just the slash.
    if (m_abonament && m_abonament->GetId() > 0 && abonamenty
        && abonamenty->SelectFieldPk(produkt, QStringLiteral("FK_PRD"), QString::number(m_abonament->GetId())) > 0) {
        QString jm;
        if (TvynTable *produkty = tabela("MI_PRD"))
            produkty->SelectFieldPk(jm, QStringLiteral("RD_JM_SYMBOL"), produkt);
        laJm->setText(QStringLiteral("/ ") + jm);
    }
}
