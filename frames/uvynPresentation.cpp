// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPresentation.h"

#include "Convert.h"
#include "DataSet.h"
#include "MessageBox.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSqlEngine.h"
#include "uvynSystemLog.h"

#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

namespace {

const QString kFrameName = QStringLiteral("FRAME_NAME");
const QString kDataSource = QStringLiteral("DATA_SOURCE");

TvynMap<TvynPresentationEntity *> &encje()
{
    static TvynMap<TvynPresentationEntity *> mapa;
    return mapa;
}

int licznik = 0;

QString tekst(TvynParametry *p, const QString &klucz)
{
    return vyn::rtl::VarToStr(p->Val(klucz));
}

}   // namespace

// --- TvynPresentationEntity ---

TvynPresentationEntity::TvynPresentationEntity(TvynInterface *registry, TvynParametry *params)
    : QObject(qobject_cast<QWidget *>(params->Obiekty.Val(QStringLiteral("OWNER")))),
      registry(registry)
{
    frameName = tekst(params, kFrameName);
    view = MTabel->get(tekst(params, QStringLiteral("VIEW")));
    const QString nazwaListy = tekst(params, QStringLiteral("PARAM_SET"));
    TvynPresentationSetList *lista = MPrezentacji->get(nazwaListy);
    if (!lista) {
        vyn::rtl::showMessage(QStringLiteral("Błąd w TvynPresentationEntity: PARAMS_SET ") + nazwaListy
                              + QStringLiteral(" nie istnieje"));
        return;
    }
    presentationSetList = *lista;
    if (params->Exs(QStringLiteral("WARIANT")))
        wariant = vyn::rtl::VarToStr(params->Val());

    QObject *wlasciciel = params->Obiekty.Val(QStringLiteral("OWNER"));
    dataSource = new vyn::rtl::DataSource(wlasciciel ? wlasciciel : this);

    if (params->Exs(QStringLiteral("ZALEZNA"))) {
        const QString nadrzedna = vyn::rtl::VarToStr(params->Val());
        if (TvynPresentationEntity *master = TvynPresentationEntityManager::getObject(nadrzedna))
            params->Obiekty.Ins(kDataSource, master->getDataSource());
        else
            registry->Log->Warning(QStringLiteral("Nie znaleziono encji nadrzędnej ") + nadrzedna
                                   + QStringLiteral(" dla ") + frameName);
    }

    registry->Exe(QStringLiteral("PREPARE_SQL"), params);
    selectClause = tekst(params, QStringLiteral("_SELECT_CLAUSE"));
    fromClause = tekst(params, QStringLiteral("_FROM_CLAUSE"));
    whereClause = tekst(params, QStringLiteral("_WHERE_CLAUSE"));

    registry->Exe(QStringLiteral("GET_QUERY"), params);
    dataSource->setDataSet(qobject_cast<vyn::rtl::DataSet *>(params->Obiekty.Val(QStringLiteral("_OBJECT_QUERY"))));
    if (!dataSource->dataSet())
        vyn::rtl::showMessage(QStringLiteral("Blad z DataSet w TvynPresentationEntity"));
}

void TvynPresentationEntity::wstawDoWlasciciela(QWidget *wlasciciel, QWidget *kontrolka)
{
    if (!wlasciciel)
        return;
    QLayout *uklad = wlasciciel->layout();
    if (!uklad) {
        uklad = new QVBoxLayout(wlasciciel);
        uklad->setContentsMargins(0, 0, 0, 0);
    }
    uklad->addWidget(kontrolka);
}

TvynPresentationEntity::~TvynPresentationEntity()
{
    QStringList nazwy;
    for (const auto &[nazwa, encja] : encje())
        if (encja == this)
            nazwy << nazwa;
    for (const QString &nazwa : std::as_const(nazwy))
        TvynPresentationEntityManager::delObject(nazwa);
}

QString TvynPresentationEntity::kluczowePole()
{
    const QString klucz = presentationSetList.getPrimaryKey();
    return klucz.isEmpty() ? QStringLiteral("ID") : klucz;
}

int TvynPresentationEntity::getId(TvynMap<QVariant> &params)
{
    vyn::rtl::DataSet *dane = dataSource ? dataSource->dataSet() : nullptr;
    if (!dane)
        return 0;
    if (!dane->isActive())
        dane->open();
    if (vyn::rtl::VarToStr(params.Val(QStringLiteral("POPRZEDNI"), QStringLiteral("0"))) == u"1")
        dane->prior();
    return dane->value(kluczowePole()).toInt();
}

void TvynPresentationEntity::refresh()
{
    vyn::rtl::DataSet *dane = dataSource ? dataSource->dataSet() : nullptr;
    if (!dane)
        return;
    if (dane->isActive())
        dane->refresh();
    else
        dane->open();
}

void TvynPresentationEntity::doRefresh()
{
    wyslij(zWarunkiem(warunek.isEmpty() || warunek == u" (  ) "));
}

void TvynPresentationEntity::doRefresh(const QString &warunekText)
{
    warunek = TvynSqlEngine::makeWhereWarunek(warunekText);
    wyslij(zWarunkiem(warunek.isEmpty()));
}

QString TvynPresentationEntity::zWarunkiem(bool pusty) const
{
    QString sql = selectClause + fromClause;
    if (whereClause.isEmpty() && !pusty)
        sql += QStringLiteral(" WHERE ") + warunek;
    else
        sql += whereClause + (pusty ? QString() : QStringLiteral(" AND ") + warunek);
    return sql + orderByClause;
}

void TvynPresentationEntity::wyslij(const QString &sql)
{
    TvynParametry p;
    p.Ins(QStringLiteral("SQL_QUERY"), sql);
    p.Obiekty.Ins(kDataSource, dataSource);
    registry->Exe(QStringLiteral("CHANGE_QUERY_CONTENT"), &p);
}

void TvynPresentationEntity::ustawFocus(const QString &id)
{
    if (vyn::rtl::DataSet *dane = dataSource ? dataSource->dataSet() : nullptr)
        dane->locate(kluczowePole(), QVariant(id));
}

void TvynPresentationEntity::closeDataSource()
{
    if (vyn::rtl::DataSet *dane = dataSource ? dataSource->dataSet() : nullptr)
        dane->close();
}

void TvynPresentationEntity::drukuj()
{
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("COMPONENT"), pointer);
    registry->Exe(QStringLiteral("PRINT_GRID"), &p);
}

// --- TvynPresentationEntityManager ---

int TvynPresentationEntityManager::addObject(const QString &name, TvynPresentationEntity *entity)
{
    return encje().Ins(name, entity) ? 0 : -1;
}

TvynPresentationEntity *TvynPresentationEntityManager::getObject(const QString &name)
{
    return encje().Exs(name) ? encje().Val() : nullptr;
}

int TvynPresentationEntityManager::getLicznik()
{
    return ++licznik;
}

void TvynPresentationEntityManager::delObject(const QString &name)
{
    encje().Del(name);
}

// --- actions ---

namespace {

// Finds the entity named by FRAME_NAME and runs the operation on it; -1 / -2 with the messages.
QVariant naEncji(TvynParametry *p, const QString &akcja, const QString &brakEncji,
                 const std::function<bool(TvynPresentationEntity *)> &operacja)
{
    const QString nazwa = tekst(p, kFrameName);
    if (nazwa.isEmpty()) {
        vyn::rtl::showMessage(akcja + QStringLiteral(" - brak FRAME_NAME"));
        return -1;
    }
    TvynPresentationEntity *encja = TvynPresentationEntityManager::getObject(nazwa);
    if (!encja || !operacja(encja)) {
        vyn::rtl::showMessage(akcja + brakEncji);
        return -2;
    }
    return 1;
}

const QString kEntityPusty = QStringLiteral(" - wskaźnik entity jest pusty");

}   // namespace

TvynPresentationEntity_Get_Pointer::TvynPresentationEntity_Get_Pointer()
    : TvynAction(QStringLiteral("TvynPresentationEntity_Get_Pointer"))
{}

QVariant TvynPresentationEntity_Get_Pointer::Action(TvynParametry *p)
{
    return naEncji(p, QStringLiteral("TvynPresentationEntity_Get_Pointer"), QStringLiteral(" - wskaźnik pusty"),
                   [p](TvynPresentationEntity *e) {
                       QObject *kontrolka = e->getPointer();
                       if (!kontrolka)
                           return false;
                       p->Obiekty.Ins(QStringLiteral("_PRESENTATION_ENTITY_POINTER"), kontrolka);
                       return true;
                   });
}

TvynPresentationEntity_Do_Refresh_Warunek::TvynPresentationEntity_Do_Refresh_Warunek()
    : TvynAction(QStringLiteral("TvynPresentationEntity_Do_Refresh_Warunek"))
{}

QVariant TvynPresentationEntity_Do_Refresh_Warunek::Action(TvynParametry *p)
{
    return naEncji(p, QStringLiteral("TvynPresentationEntity_Do_Refresh_Warunki"), kEntityPusty,
                   [p](TvynPresentationEntity *e) {
                       e->doRefresh(tekst(p, QStringLiteral("WARUNEK")));
                       return true;
                   });
}

TvynPresentationEntity_Close_Data_Source::TvynPresentationEntity_Close_Data_Source()
    : TvynAction(QStringLiteral("TvynPresentationEntity_Close_Data_Source"))
{}

QVariant TvynPresentationEntity_Close_Data_Source::Action(TvynParametry *p)
{
    return naEncji(p, QStringLiteral("TvynPresentationEntity_Close_Data_Source"), kEntityPusty,
                   [](TvynPresentationEntity *e) {
                       e->closeDataSource();
                       return true;
                   });
}
