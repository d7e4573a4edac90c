// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogWsc.h"

#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <memory>
#include <optional>

namespace {

// Checks, saves and hands out print templates. SprawdzPoprawnosc refuses a code already taken in
// the template's group. JedenDomyslny runs a save passed in as a function and then has
// jedynyDomyslny clear the group's other default flags, so that both writes can share one
// transaction. SaveAs and LoadXmlData both begin with wybierz, where the user picks a template,
// and then write or read its SCHEMAT_XML.
const QString kKodWsc = QStringLiteral("KOD");
const QString kGrupaWsc = QStringLiteral("GRUPA");
const QString kDomyslnyWsc = QStringLiteral("DOMYSLNY");
const QString kSchematWsc = QStringLiteral("SCHEMAT_XML");
const QString kXmlWsc = QStringLiteral("XMLDATA");

// Keeps a bad value apart from zero: " 7 " gives 7, while "abc" or an empty text gives nullopt.
std::optional<int> calkowitaWsc(const QString &tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

TvynDbWhereConditions rownaWsc(int n, vynSqlGlobal::vynWhereOperators op = vynSqlGlobal::woEqual)
{
    return TvynDbWhereConditions(op, QString::number(n), QString(), false, false);
}

}   // namespace

LogWsc::LogWsc() : TLog(IDX("MI_WSC"))
{
    UstawPrawa(QStringLiteral("UPR_QVR_WSC"));
    UstawOperacje(iSAVE_AS, &LogWsc::SaveAs, Polecenie::Dodaj);
    UstawOperacje(iLOAD_XML_DATA, &LogWsc::LoadXmlData, TylkoOdczyt);
}

QString LogWsc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_WSC_ID"));
}

QString LogWsc::ListaBledow(int kod, const QString &)
{
    return kod == iKOD_ZAJETY ? QStringLiteral("Pole 'Kod' musi mieć unikalną wartość.") : QString();
}

QString LogWsc::TekstSystemowego() const
{
    return QStringLiteral("Szablonu systemowego nie można usunąć. Można go wyłączyć, zaznaczając "
                          "„Nieaktywny” w definicji szablonu.");
}

int LogWsc::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    TvynTable *tabela = Tabela();
    if (usuwanie || !tabela || !wartosci)
        return 1;
    const QString kod = AppLog::vynValue(wartosci, kKodWsc);
    if (kod.isEmpty())
        return 1;   // the table's required check refuses it
    QString tekstGrupy = AppLog::vynValue(wartosci, kGrupaWsc);
    // An edit may leave GRUPA out of its values; the stored group is read then, because the code
    // is unique only within a group. A new row, pk "0", has nothing stored to read.
    if (!wartosci->contains(kGrupaWsc) && pk != QLatin1String("0"))
        tabela->SelectFieldPk(tekstGrupy, kGrupaWsc, pk);
    const std::optional<int> grupa = calkowitaWsc(tekstGrupy);
    if (!grupa)
        return 1;   // a group that is no number: the table layer refuses the value
    const TvynConditions wGrupie{{kGrupaWsc, rownaWsc(*grupa)}};
    if (tabela->ValueIsUnique(kKodWsc, kod, pk, tabela->MakeWhere(&wGrupie, QString())))
        return 1;
    pole = kKodWsc;
    return Blad(iKOD_ZAJETY, QString(), vynKmn::kmnInformacja);
}

bool LogWsc::jedynyDomyslny(int id)
{
    TvynTable *tabela = Tabela();
    if (!tabela)
        return false;
    const QString klucz = QString::number(id);
    QString domyslny;
    QString grupa;
    // The save hands back just a key, so the flag and the group are read from the row it has
    // written.
    if (tabela->SelectFieldPk(domyslny, kDomyslnyWsc, klucz) < 0)
        return false;
    // Not a default: there is nothing to clear, and that counts as success.
    if (domyslny.trimmed() != QLatin1String("1"))
        return true;
    if (tabela->SelectFieldPk(grupa, kGrupaWsc, klucz) < 0)
        return false;
    const std::optional<int> g = calkowitaWsc(grupa);
    if (!g)
        return false;
    // For template 12 in group 3 this selects GRUPA = 3, DOMYSLNY = 1 and ID <> 12; the last
    // condition keeps the flag of the template just saved.
    const TvynConditions inne{{kGrupaWsc, rownaWsc(*g)},
                              {kDomyslnyWsc, rownaWsc(1)},
                              {QStringLiteral("ID"), rownaWsc(id, vynSqlGlobal::woNotEqual)}};
    TvynRecord zmiana{{kDomyslnyWsc, QStringLiteral("0")}};
    QString pole;
    return tabela->UpdateWhere(&zmiana, pole, tabela->MakeWhere(&inne, QString()), false) > 0;
}

int LogWsc::JedenDomyslny(const std::function<int()> &zapis)
{
    const auto calosc = [&] {
        const int wynik = zapis();
        // A refused save comes back as zero or less and is passed on unchanged; the flags are
        // settled for a positive key only.
        if (wynik > 0 && !jedynyDomyslny(wynik)) {
            IF->Log->Error(QStringLiteral("[LogWsc] Szablon %1: nie zdjęto flagi domyślnego z innych szablonów grupy.")
                               .arg(wynik));
            return -1;
        }
        return wynik;
    };
    // Inside the caller's transaction the writes join it; the caller commits.
    if (!Tabela() || !AppDM || Tabela()->getDbT() != AppDM->DbT)
        return calosc();
    TvynDbTechIBC *dbt = AppDM->NewDbT<TvynDbTechIBC>(false);
    if (!dbt)
        return -1;
    // Releases the back-end on every way out of the method, after the transaction below has been
    // closed.
    const std::unique_ptr<TvynDbTechIBC, std::function<void(TvynDbTechIBC *)>> zwolnij(
        dbt, [](TvynDbTechIBC *t) { AppDM->DeleteDbT(t); });
    int wynik = Transakcja(true, false, dbt) > 0 ? calosc() : -1;
    // Commits a positive result and rolls back any other. A failed commit turns a success into -1,
    // while an earlier refusal keeps its own code.
    if (Transakcja(false, wynik > 0, dbt) < 1 && wynik > 0)
        wynik = -1;
    return wynik;
}

int LogWsc::wybierz(const TAppMapa *params, QWidget *owner) const
{
    TAppMapa p{{kGrupaWsc, AppLog::vynValue(params, kGrupaWsc)},
               {QStringLiteral("_@FORCE_TABLE"), QStringLiteral("1")}};
    const int lista = Identyfikator();
    const int id = AppIF ? AppIF->fmLista(lista, true, lista, lista, &p, owner) : 0;
    return id > 0 ? id : 0;
}

int LogWsc::SaveAs(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const int id = wybierz(params, owner);
    if (id < 1)
        return -1;
    // The slot is registered with the adding command, but a stored row is about to be overwritten,
    // so the editing right is checked here, once the chosen key is known.
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo < 1)
        return prawo;
    // The table keeps one design: XMLDATA goes to SCHEMAT_XML; XMLDATA2 has no column.
    if (!AppLog::vynValue(params, QStringLiteral("XMLDATA2")).isEmpty())
        IF->Log->Warning(
            QStringLiteral("[LogWsc] SaveAs: szablon %1 nie ma kolumny dla XMLDATA2; wartość pominięta.").arg(id));
    // The design is the only column passed, so the template's code, group and flags are not among
    // the written values.
    TAppMapa wartosci{{kSchematWsc, AppLog::vynValue(params, kXmlWsc)}};
    QString pole;
    return Zapisz(true, QString::number(id), pole, &wartosci, false, false);
}

int LogWsc::LoadXmlData(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    const int id = wybierz(params, owner);
    if (id < 1)
        return 0;
    QString xml;
    if (Tabela())
        Tabela()->SelectFieldPk(xml, kSchematWsc, QString::number(id));
    // A template was chosen but has no design: -1, as distinct from 0 when nothing was chosen.
    if (xml.isEmpty())
        return -1;
    if (wynik)
        (*wynik)[kXmlWsc] = xml;
    return id;
}
