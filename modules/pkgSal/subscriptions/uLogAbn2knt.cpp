// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogAbn2knt.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QDate>
#include <QLocale>
#include <QSet>

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kJuzPrzypisany = -301;
constexpr int kKoniecPrzedPoczatkiem = -302;
constexpr int kZlyOkres = -303;

const QString kFkAbn = QStringLiteral("FK_ABN");
const QString kFkKnt = QStringLiteral("FK_KNT");

// A date as the editor writes it ("yyyy-MM-dd", a time part allowed) or in the workstation's short
// form; invalid otherwise.
QDate data(const QString &tekst)
{
    const QString t = tekst.trimmed();
    // The fixed form is tried first, so the workstation's settings can't change how the editor's
    // text is read. The fallback takes the whole trimmed text, so there a time part isn't cut off.
    QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QLocale().toDate(t, QLocale::ShortFormat);
    return d;
}

// A key that is present keeps its value, even an empty one, so what the caller set takes
// precedence over these defaults.
void ustawGdyBrak(TAppMapa &mapa, const QString &klucz, const QString &wartosc)
{
    if (mapa.find(klucz) == mapa.end())
        mapa[klucz] = wartosc;
}

}   // namespace

LogAbn2knt::LogAbn2knt() : TLog(IDX("MI_ABN2KNT"))
{
    UstawPrawa(QStringLiteral("UPR_SPR_WDK"));
    // The database's own guard of the pair reads as the check when two workstations pass it at once.
    TvynFireBirdErrorCodes::UstawOdmoweOgraniczenia(QStringLiteral("UQ_ABN_2_KNT"),
                                                    ListaBledow(kJuzPrzypisany, QString()));
}

QString LogAbn2knt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ABN2KNT_ID"));
}

QString LogAbn2knt::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case kJuzPrzypisany:
        return QStringLiteral(
            "Kontrahent nie może zostać dodany do wybranego abonamentu ponieważ jest już do niego przypisany.");
    case kKoniecPrzedPoczatkiem:
        return QStringLiteral("Data końca abonamentu nie może być mniejsza od daty jego początku.");
    case kZlyOkres: return QStringLiteral("Niepoprawna data okresu abonamentu.");
    default: return QString();
    }
}

// Checks the pair first, then that both dates can be read, then their order, and stops at the
// first failure. Both dates are required. With pomin set nothing is checked.
int LogAbn2knt::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool, bool pomin)
{
    if (pomin)
        return 1;
    if (TvynTable *tabela = Tabela()) {
        const TvynRecord warunek{{kFkAbn, AppLog::vynValue(wartosci, kFkAbn)}};
        // The search is narrowed to rows of the same subscription, so a contractor may still stand
        // on other subscriptions.
        if (!tabela->ValueIsUnique(kFkKnt, AppLog::vynValue(wartosci, kFkKnt), pk,
                                   tabela->MakeWhere(&warunek, QString())))
            return Blad(kJuzPrzypisany, QString(), vynKmn::kmnInformacja);
    }
    const QDate od = data(AppLog::vynValue(wartosci, QStringLiteral("DATA_OD")));
    const QDate doDnia = data(AppLog::vynValue(wartosci, QStringLiteral("DATA_DO")));
    if (!od.isValid() || !doDnia.isValid())
        return Blad(kZlyOkres, QString(), vynKmn::kmnInformacja);
    // Equal dates pass: a term may last a single day.
    if (doDnia < od)
        return Blad(kKoniecPrzedPoczatkiem, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Runs in three stages: the right, the choice from the contractors' list, then the edit form. A
// refused right returns its own code, a list closed without a choice 0, a missing edit form -1;
// otherwise the form's result is returned.
int LogAbn2knt::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    if (!AppIF || !params)
        return 0;
    // These entries are written into the caller's own map and remain there after the call; the
    // same map then goes to the list and to the edit form.
    ustawGdyBrak(*params, QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1"));
    ustawGdyBrak(*params, QStringLiteral("NIE_SYSTEMOWY"), QStringLiteral("1"));
    const int knt = IDX("MI_KNT");
    const int wybrany = AppIF->fmLista(knt, true, knt, knt, params, owner);
    if (wybrany <= 0)
        return 0;
    // Passes the chosen contractor on to the edit form, unless the caller had already set ID_KNT.
    ustawGdyBrak(*params, QStringLiteral("ID_KNT"), QString::number(wybrany));
    const int n = Identyfikator();
    if (!AppIF->Edits.Exs(n))
        return -1;
    // What is stored under the index is called to open the form; key "0" stands for a row not
    // saved yet.
    return AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), params, wartosci, owner);
}

// A contractor already on the subscription is reported and skipped, which doesn't fail the call. A
// refused save ends the loop and its code is returned. The result is 1 even if every key was
// skipped, so it doesn't prove that a row was added.
int LogAbn2knt::ZapiszWiele(const QString &pkList, TAppMapa *wartosci, bool)
{
    if (!wartosci || !AppIF)
        return 1;
    TvynView *widok = AppIF->Views.Val(Identyfikator());
    TvynView *kontrahenci = AppIF->Views.Val(IDX("MI_KNT"));
    // All the new rows or none: a refusal of the database rolls back the ones saved before it.
    return vyn::views::WTransakcji(*this, [&] {
        // Catches a key repeated within the list, even when the view is not available: for
        // "12,12,15" the first 12 is saved, the second is reported and 15 is saved.
        QSet<qlonglong> zapisani;
        for (const QString &tekst : pkList.split(u',', Qt::SkipEmptyParts)) {
            bool liczba = false;
            const qlonglong klucz = tekst.trimmed().toLongLong(&liczba);
            // A piece that isn't a number is passed over without a message.
            if (!liczba)
                continue;
            // Written back from the number, so " 007" and "7" are the same key in the condition
            // and in the saved row.
            const QString k = QString::number(klucz);
            const TvynRecord warunek{{kFkAbn, AppLog::vynValue(wartosci, kFkAbn)}, {kFkKnt, k}};
            if (zapisani.contains(klucz) || (widok && widok->RecordCount(widok->MakeWhere(&warunek, QString())) > 0)) {
                QString kod;
                if (kontrahenci)
                    kontrahenci->SelectFieldPk(kod, QStringLiteral("KOD"), k);
                AppIF->Kom(
                    QStringLiteral("Kontrahent ") + kod.trimmed()
                        + QStringLiteral(
                            " nie może zostać dodany do wybranego abonamentu ponieważ jest już do niego przypisany."),
                    vynKmn::kmnInformacja, 0);
                continue;
            }
            // One map serves all the rows, so an ID left in it must not carry over into the next.
            // Only the contractor changes between rows; after the call the map still holds the
            // last one tried.
            wartosci->erase(QStringLiteral("ID"));
            (*wartosci)[kFkKnt] = k;
            QString pole;
            if (const int wynik = Zapisz(false, QStringLiteral("0"), pole, wartosci, false, false); wynik <= 0)
                return wynik;
            // Recorded only after a successful save, so the set holds just the keys written in
            // this call.
            zapisani.insert(klucz);
        }
        return 1;
    });
}
