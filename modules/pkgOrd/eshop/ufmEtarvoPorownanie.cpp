// SPDX-License-Identifier: GPL-3.0-or-later
// The two comparison tabs of the e-shop frame: the shop's products with their attributes above the
// system's stock record of the current row's catalogue number, and the system's catalogue held
// against the shop's through the buffer PRODUKTY_ETARVO, refilled by "Porównaj produkty".
#include "ufmEtarvo.h"

#include "DataSet.h"
#include "DataSetModel.h"
#include "EditItem.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridTableView.h"
#include "MessageBox.h"
#include "MyQuery.h"
#include "RepositoryDelegate.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "ufmEtarvoSiatki.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace etarvo_porown {

namespace w = vyn::widgets;
using etarvo_ramka::TKolumna;
using vyn::mariadb::MyQuery;

// The first tab: the shop's rows (the query's other columns are read, not shown) and the system's.
const TKolumna kPorownSklep[] = {
    {"products_model", "Nr katalogowy", 110, nullptr, nullptr, false},
    {"products_name", "Nazwa", 200, nullptr, nullptr, false},
    {"attributes_model", "Nr katalogowy (cecha)", 150, nullptr, nullptr, false},
    {"products_options_values_name", "Nazwa ( cecha )", 200, nullptr, nullptr, false},
};
const TKolumna kPorownStany[] = {
    {"PRD_KOD", "Kod", 110, nullptr, nullptr, false},
    {"NAZWA", "Nazwa", 200, nullptr, nullptr, false},
    {"ILOSC", "Stan", 80, nullptr, nullptr, false},
    {"CEN_CENA_WALUTA", "Cena netto", 90, "0.00", nullptr, false},
    {"CEN_CENA_WALUTA_BRUTTO", "Cena brutto", 90, "0.00", nullptr, false},
    {"KNT_KOD_DOSTAWCY", "Dostawca", 110, nullptr, nullptr, false},
};
// The second tab: the system's products beside the shop's by catalogue number.
const TKolumna kPorownLista[] = {
    {"KOD", "Kod", 110, nullptr, nullptr, false},
    {"NAZWA", "Nazwa", 200, nullptr, nullptr, false},
    {"PEM_KOD", "Kod - sklep", 110, nullptr, nullptr, false},
    {"PEM_NAZWA", "Nazwa - sklep", 200, nullptr, nullptr, false},
    {"ATRYBUT", "Atrybut", 70, nullptr, nullptr, false},
    {"ROZNICA", "Nazwy różne", 90, nullptr, nullptr, false},
    {"AKTYWNY", "Aktywny", 60, nullptr, "etPorownAktywny", false},
};

// Only FK_MGZ and FK_CNN are bound by name in ustawStanyPorownania; the other two parameters carry
// the names of columns in the shop query that zbudujPorownanie sets as the master. The brackets
// around the OR matter: AND binds tighter, so without them a match on the attribute's number would
// ignore both the warehouse and the price list.
const char kPorownStanySql[] = " select * from V_STANY_MAGAZYNOWE where fk_mgz = :FK_MGZ AND FK_CNN = :FK_CNN AND  ( "
                               "PRD_KOD = :PRODUCTS_MODEL OR PRD_KOD = :ATTRIBUTES_MODEL ) ";
const char kPorownWstaw[] =
    "INSERT INTO PRODUKTY_ETARVO (KOD, NAZWA, CECHA, AKTYWNY) VALUES (:KOD, :NAZWA, :CECHA, :AKTYWNY)";
// The first half gives each product with SYSTEMOWY = 0, with empty shop columns when its code is
// not in the buffer; ROZNICA is then 'x', because a comparison with NULL is not true. The second
// half adds the buffer rows whose code no product carries, with NULL on the system's side. A code
// held twice in the buffer gives two lines for the same product. Both halves must keep the same
// column order, since UNION ALL pairs columns by position.
const char kPorownListaSql[] =
    " select  PRD.KOD,   PRD.NAZWA, PEM.KOD AS PEM_KOD,   PEM.NAZWA AS PEM_NAZWA,  PEM.AKTYWNY,   iif ( PEM.CECHA = 0 "
    ", '', 'atrybut' ) as ATRYBUT,   iif ( PRD.NAZWA = PEM.NAZWA , '=', 'x'  )  AS ROZNICA   from PRODUKTY PRD   LEFT "
    "JOIN  PRODUKTY_ETARVO PEM ON PRD.KOD = PEM.KOD   WHERE PRD.SYSTEMOWY = 0   UNION ALL   select  NULL,   NULL,   "
    "PEM1.KOD,   PEM1.NAZWA,   PEM1.AKTYWNY,  iif ( PEM1.CECHA = 0 , '', 'atrybut' ) as ATRYBUT,   ' '  AS ROZNICA    "
    "FROM   PRODUKTY_ETARVO PEM1    LEFT JOIN PRODUKTY PRD1 ON PRD1.KOD = PEM1.KOD  WHERE PRD1.KOD IS NULL ";

// A whole number held as text (a key of the system), or NULL: it reaches a statement bound.
QVariant porownLiczba(const QString &tekst)
{
    bool ok = false;
    // " 12 " gives 12, while "" or "abc" gives NULL. A NULL key compared with = matches no row, so
    // a missing setting leaves the stock grid empty instead of showing another warehouse's stock.
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

// The grid gets rodzic as its parent, but the model stays with the caller and has to outlive the
// grid's use of it.
w::GridTableView *porownSiatka(QWidget *rodzic, const char *nazwa, w::DataSetModel &model,
                               std::span<const TKolumna> opis)
{
    auto *siatka = new w::GridTableView(rodzic);
    siatka->setObjectName(QLatin1String(nazwa));
    siatka->setModel(&model);
    etarvo_ramka::kolumny(*siatka, opis);
    return siatka;
}

}   // namespace etarvo_porown

using namespace etarvo_porown;

// Holds the data side of both tabs. The order of the fields is a rule: each source takes the
// address of a query and each model the address of a source, so queries come first, then sources,
// then models. Destruction runs the other way, and a model goes before the source it points to.
struct TfmEtarvo::Porownanie
{
    MyQuery sklep;            // the shop's products with their attributes
    // Kept apart from sklep so that filling the buffer does not replace the rows shown on the
    // first tab.
    MyQuery katalog;          // the shop's catalogue read for the buffer
    vyn::fb::FbQuery stany;   // the system's stock record of the current shop row
    vyn::fb::FbQuery lista;   // the comparison list
    vyn::rtl::DataSource zrodloSklepu{&sklep};
    vyn::rtl::DataSource zrodloStanow{&stany};
    vyn::rtl::DataSource zrodloListy{&lista};
    w::DataSetModel modelSklepu{&zrodloSklepu};
    w::DataSetModel modelStanow{&zrodloStanow};
    w::DataSetModel modelListy{&zrodloListy};
    w::EditRepository edytory;
};

// Dereferences dPorownanie unchecked, so zbudujPorownanie must have run before.
MyQuery &TfmEtarvo::qPorownanieSklep() const
{
    return dPorownanie->sklep;
}

void TfmEtarvo::zbudujPorownanie()
{
    // The struct is complete only in this unit; shared_ptr records its deleter here, so code that
    // sees just the declaration can still release it.
    dPorownanie = std::make_shared<Porownanie>();
    Porownanie &p = *dPorownanie;
    p.sklep.setConnection(&Sklep());
    p.katalog.setConnection(&Sklep());
    // Ties the stock record to the current shop row, whose products_model and attributes_model are
    // the numbers the stock statement looks for.
    p.stany.setMasterSource(&p.zrodloSklepu);

    auto *uklad = new QVBoxLayout(TabSheet1);
    tvPorownanieSklep = porownSiatka(TabSheet1, "tvPorownanieSklep", p.modelSklepu, kPorownSklep);
    tvPorownanieStany = porownSiatka(TabSheet1, "tvPorownanieStany", p.modelStanow, kPorownStany);
    // Stretch 2 to 1: the shop's rows get about two thirds of the height, the stock record one
    // third.
    uklad->addWidget(tvPorownanieSklep, 2);
    uklad->addWidget(tvPorownanieStany, 1);

    auto *uklad2 = new QVBoxLayout(TabSheet2);
    sbPorownaj = etarvo_ramka::przycisk(TabSheet2, "sbPorownaj", "Porównaj produkty");
    tvPorownanie = porownSiatka(TabSheet2, "tvPorownanie", p.modelListy, kPorownLista);
    uklad2->addWidget(sbPorownaj, 0, Qt::AlignLeft);
    uklad2->addWidget(tvPorownanie, 1);
    // "Aktywny" shows the shop's status as a check box; the list is for reading.
    p.edytory.createItem(QStringLiteral("etPorownAktywny"), w::EditKind::CheckBox)
        ->changeProperties([](w::EditProperties &e) {
            // 1 and 0 are the two values porownBufor writes to AKTYWNY; change them together.
            e.readOnly = true;
            e.valueChecked = 1;
            e.valueUnchecked = 0;
        });
    // Comes after the item is created and the columns are set, as the AKTYWNY column refers to the
    // item by its name.
    w::applyRepository(*tvPorownanie, p.edytory);
    connect(sbPorownaj, &QToolButton::clicked, this, [this] { polecenie([this] { sbPorownajClick(); }); });
}

// Closes the two queries that run on the shop's connection; the stock record and the list read the
// system's database and are left as they are.
void TfmEtarvo::zamknijPorownanie()
{
    dPorownanie->sklep.close();
    dPorownanie->katalog.close();
}

// Prepares the stock query without opening it. RefreshPorownanie opens it later, and takes a
// non-empty SQL text as the sign that this method has run.
void TfmEtarvo::ustawStanyPorownania()
{
    vyn::fb::FbQuery &stany = dPorownanie->stany;
    stany.close();
    stany.setTransaction(*AppDM->itr1);
    stany.setSql(QLatin1String(kPorownStanySql));
    // The user's warehouse and the shop's price list as they are now, until the next connection.
    stany.setParam(QStringLiteral("FK_MGZ"), porownLiczba(AppData->Magazyn()[QStringLiteral("ID")]));
    stany.setParam(QStringLiteral("FK_CNN"), porownLiczba(AppLog::Konfiguracja(QStringLiteral("FK_CNN_IMPORT"))));
}

void TfmEtarvo::TabSheet1Show()
{
    RefreshPorownanie();
}

void TfmEtarvo::RefreshPorownanie()
{
    if (!Polaczony())
        return;
    Porownanie &p = *dPorownanie;
    // A product with three attributes comes back as three rows, each with its own
    // attributes_model, so moving between them changes the number looked up in stock.
    MyDoQuery(QStringLiteral("  SELECT products.*, products_description.*  ,products_attributes.*, "
                             "products_options_values.*  FROM   products  JOIN  products_description  ON ( "
                             "products.products_id = products_description.products_id  AND "
                             "products_description.language_id = 4 )  LEFT JOIN  products_attributes ON "
                             "products_attributes.products_id = products.products_id  join products_options_values on "
                             "products_attributes.options_values_id = "
                             "products_options_values.products_options_values_id  and "
                             "products_options_values.language_id =  ")
                  + GetLangId() + QStringLiteral(" "),
              &p.sklep);
    // Opened on the first refresh that finds it ready; while it stays active, later refreshes
    // leave it alone. A failure is only logged and the shop's rows stay on view.
    if (!p.stany.isActive() && !p.stany.sql().isEmpty() && !p.stany.open())
        qWarning().noquote() << "[Etarvo]" << p.stany.lastError().toString();
}

// Reads the shop first, then replaces the buffer in a transaction of its own, and opens the list
// only after the commit. Each way out clears the progress text.
void TfmEtarvo::sbPorownajClick()
{
    if (!Polaczony())
        return;
    Porownanie &p = *dPorownanie;
    SetInfo(QStringLiteral("Pobieranie danych"));
    // porownBufor reads these columns by position: 0 KOD, 1 NAZWA, 2 CECHA (0 product, 1
    // attribute), 3 STATUS. The second SELECT has to keep that order. A negative result means the
    // read failed; 0 rows still goes on and empties the buffer.
    const int ile = MyDoQuery(
        QStringLiteral(" SELECT  products.products_model AS KOD , products_description.products_name as NAZWA , 0 as "
                       "CECHA, PRODUCTS_STATUS as STATUS from products join products_description on "
                       "products.products_id = products_description.products_id and products_description.language_id "
                       "= ")
            + GetLangId()
            + QStringLiteral("   UNION ALL SELECT products_attributes.attributes_model, "
                             "products_options_values.products_options_values_name, 1, "
                             "products_attributes.attributes_status  from products_attributes join "
                             "products_options_values on  products_attributes.options_values_id = "
                             "products_options_values.products_options_values_id  and "
                             "products_options_values.language_id = ")
            + GetLangId() + QStringLiteral("  "),
        &p.katalog);
    // A shop that cannot be read leaves the buffer with the last picture of the shop.
    TvynDbTechIBC *dbt = ile >= 0 && AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
    if (!dbt) {
        SetInfo(QString());
        return;
    }
    // porownBufor commits by itself, so true here means the new contents are already kept. A
    // failed start, delete or commit ends in the rollback below.
    const bool zapisano = dbt->StartTrans() > 0 && porownBufor(*dbt, ile);
    if (!zapisano)
        dbt->RollbackTrans();
    AppDM->DeleteDbT(dbt);
    if (zapisano) {
        // The list is read through the shared itr1, not through the back-end just released.
        p.lista.setTransaction(*AppDM->itr1);
        p.lista.setSql(QLatin1String(kPorownListaSql));
        SetInfo(QStringLiteral("Produkty pobrano. Wyświeltlanie danych"));
        if (!p.lista.open())
            qWarning().noquote() << "[Etarvo]" << p.lista.lastError().toString();
    }
    SetInfo(QString());
}

// Replaces the buffer's contents inside the transaction the caller has started. False leaves the
// rollback to the caller; a single refused row does not make the result false.
bool TfmEtarvo::porownBufor(TvynDbTechIBC &dbt, int ile)
{
    const MyQuery &katalog = dPorownanie->katalog;
    SetInfo(QStringLiteral("Czytszczenie bufora"));
    // Deleting in the same transaction as the inserts lets a rollback bring the previous contents
    // back.
    if (dbt.ModSql(QStringLiteral(" delete from produkty_etarvo ")) < 0)
        return false;
    // Local on purpose of lifetime: it uses dbt's transaction and is gone before the caller
    // releases dbt.
    vyn::fb::FbQuery wstaw;
    wstaw.setTransaction(dbt.getTransaction());
    const QString sql = QLatin1String(kPorownWstaw);
    wstaw.setSql(sql);   // prepared once, run for each row
    for (int r = 0; r < ile; ++r) {
        // Ends the previous row's run before the parameters are set anew for the next one.
        wstaw.close();
        wstaw.setParam(QStringLiteral("KOD"), katalog.value(r, 0));
        wstaw.setParam(QStringLiteral("NAZWA"), katalog.value(r, 1));
        wstaw.setParam(QStringLiteral("CECHA"), katalog.value(r, 2).toInt());
        // The shop's status (1 active) is what the list's "Aktywny" shows.
        wstaw.setParam(QStringLiteral("AKTYWNY"), katalog.value(r, 3).toInt() == 1 ? 1 : 0);
        // A refused row is told and left out; the statement's own savepoint keeps the others.
        if (!wstaw.open()) {
            qWarning().noquote() << "[Etarvo]" << wstaw.lastError().toString();
            vyn::rtl::showMessage(sql);
        }
        // r counts from 0, so the first of 250 rows is shown as "1 z 250"; refused rows are
        // counted too.
        SetInfo(QStringLiteral(" Dodawanie produktu do porównania ") + QString::number(r + 1) + QStringLiteral(" z ")
                + QString::number(ile));
    }
    return dbt.CommitTrans() > 0;
}
