// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszSlownikiTree.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"

namespace {

// One register in node order: id, caption, identifier ("" none), node text column, fixed condition
// (column = value, "" none), the same value preset into new records, image of the node.
struct Ewidencja
{
    // Ids need not rise along the table: 13 stands before 10, and the table's order decides the
    // order of adding.
    int id;
    const char *tytul;
    const char *identyfikator;
    const char *pole;
    const char *warunek;
    const char *wartosc;
    // False with a condition filters without presetting: node 13 lists rows with SYSTEMOWY "0" but
    // puts no such value into new records.
    bool ustaw;
    int obrazek;
};

// Nodes 2 to 5 share MI_SRD and differ only by TYP: node 3 lists the kinds with TYP "1" and gives
// new ones the same value, so they stay under the node where they were added.
const Ewidencja kEwidencje[] = {
    {1, "GRUPY OBIEKTÓW", "MI_GMS", "NAZWA", "", "", false, 61},
    {2, "RODZAJE NAPRAW", "MI_SRD", "KOD", "TYP", "0", true, 40},
    {3, "RODZAJE PRZEGLĄDÓW", "MI_SRD", "KOD", "TYP", "1", true, 40},
    {4, "RODZAJE REMONTÓW", "MI_SRD", "KOD", "TYP", "2", true, 40},
    {5, "RODZAJE KONSERWACJI", "MI_SRD", "KOD", "TYP", "3", true, 40},
    {6, "LOKALIZACJE OBIEKTÓW", "MI_LMS", "KOD", "", "", false, 2},
    {7, "TYPY OBIEKTÓW", "MI_TMS", "NAZWA", "", "", false, 79},
    {8, "SKUTKI AWARII", "MI_SAW", "NAZWA", "", "", false, 90},
    {TfmMszSlownikiTree::PolaDodatkowe, "DEFINICJE PÓL DODATKOWYCH", "", "", "", "", false, 40},
    {13, "GRUPY_PRACOWNIKOW", "MI_GPRC", "KOD", "SYSTEMOWY", "0", false, 66},
    {10, "JEDNOSTKI MIARY", "MI_JM", "KOD", "", "", false, 43},
    {11, "WALUTY", "MI_WLT", "KOD", "", "", false, 11},
    {12, "STAWKI VAT", "MI_SVT", "KOD", "", "", false, 43},
};

// Bounds both the nodes made at the start and the recId that EdytujRekord accepts; each number
// from 1 to 5 needs its own DOD_MSZ_NAZWA_ column.
constexpr int kPolDodatkowych = 5;

QString kolumnaNazwy(int numer)
{
    return QStringLiteral("DOD_MSZ_NAZWA_%1").arg(numer);
}

// The identifier's number when its record and its logic object are registered; -1 otherwise.
int zrodlo(const char *identyfikator)
{
    // The extra-fields node has an empty identifier and so gets -1 here.
    if (!*identyfikator || !AppIF || !AppIF->IConst)
        return -1;
    const int n = AppIF->IConst(QString::fromLatin1(identyfikator));
    const bool rekord = AppIF->Views.Val(n) || AppIF->Tables.Val(n);
    // The && chain is evaluated before ?:, so n is returned only when all three conditions hold.
    return n > 0 && rekord && AppIF->Logs.Val(n) ? n : -1;
}

}   // namespace

TfmMszSlownikiTree::TfmMszSlownikiTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmTreeListaBazowa(logIndex, sqlIndex, params, owner)
{
    zdefiniujEwidencje();
}

TfmMszSlownikiTree::TfmMszSlownikiTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListaBazowa(std::move(params), std::move(objects), owner)
{
    zdefiniujEwidencje();
}

TfmMszSlownikiTree::~TfmMszSlownikiTree() = default;

void TfmMszSlownikiTree::zdefiniujEwidencje()
{
    setObjectName(QStringLiteral("fmMszSlownikiTree"));
    for (const Ewidencja &e : kEwidencje) {
        TvynConditions warunki;
        TAppMapa wartosci;
        const QString pole = QString::fromLatin1(e.warunek);
        const QString wartosc = QString::fromLatin1(e.wartosc);
        if (!pole.isEmpty())
            warunki.insert({pole, TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false)});
        if (e.ustaw)
            wartosci[pole] = wartosc;
        // One number serves as both the logic and the record index. A register with -1 is still
        // added, so its node does not drop out of the tree.
        const int n = zrodlo(e.identyfikator);
        TTreeEwidencja *ewidencja =
            DodajEwidencje(e.id, n, n, QString::fromLatin1(e.pole), QString::fromUtf8(e.tytul), warunki, wartosci,
                           {{QStringLiteral("IMAGE_INDEX"), QString::number(e.obrazek)}});
        // These child nodes are not table rows: their ids are the field numbers 1 to 5 and their
        // texts are read from the configuration.
        if (e.id == PolaDodatkowe)
            for (int i = 1; i <= kPolDodatkowych; ++i)
                ewidencja->AddCustomValue(i, AppLog::Konfiguracja(kolumnaNazwy(i)));
    }
}

// Extra fields have no record of their own, so they are edited as configuration values through a
// simple text dialog; every other node goes to the base. Returns recId after saving, and 0 or the
// dialog's own result when nothing was saved.
int TfmMszSlownikiTree::EdytujRekord(int ewId, int logIndex, int recId)
{
    if (ewId != PolaDodatkowe)
        return TxfmTreeListaBazowa::EdytujRekord(ewId, logIndex, recId);
    if (recId < 1 || recId > kPolDodatkowych || !AppIF)
        return 0;
    // Looked up before the dialog opens, so the user is not asked for a text that could not be
    // saved.
    TLog *konfiguracja = AppIF->Logs.Val(IDX("MI_KNF"));
    if (!konfiguracja)
        return 0;
    const QString kolumna = kolumnaNazwy(recId);
    // TEXT carries the value both ways: the current name goes in, and the edited one is read back
    // from the same key.
    TAppMapa wartosci{{QStringLiteral("TEXT"), AppLog::Konfiguracja(kolumna)}};
    TAppMapa params;
    const int wynik = AppIF->Dialog(IDX("DI_SIMPLE"), &wartosci, &params, this);
    if (wynik <= 0)
        return wynik;
    // Only the edited column is in the map: for recId 3 that is DOD_MSZ_NAZWA_3, and the other
    // four names are not part of the write.
    TAppMapa zapis{{kolumna, AppLog::vynValue(&wartosci, QStringLiteral("TEXT"))}};
    QString pole;
    konfiguracja->Zapisz(true, QStringLiteral("1"), pole, &zapis, false, false);
    // The node's text is read again from the configuration instead of being taken from the dialog,
    // under the same id as when the tree was built.
    if (TTreeEwidencja *e = EwidencjaById(PolaDodatkowe))
        e->AddCustomValue(recId, AppLog::Konfiguracja(kolumna));
    return recId;
}

#include "moc_ufmMszSlownikiTree.cpp"
