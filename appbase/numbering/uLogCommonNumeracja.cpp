// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCommon.h"

#include "uLogCommonRekordy.h"

#include "Convert.h"
#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

#include <QThread>

using namespace vyn::logcommon;
using namespace vynSqlGlobal;

namespace {

QString pole(const LogCommon::TMapa *rekord, const char *klucz)
{
    if (!rekord)
        return QString();
    const auto it = rekord->find(QString::fromLatin1(klucz));
    return it == rekord->end() ? QString() : it->second;
}

// %N with a width: an integer other than -1 is padded with zeros to the width.
QString numerZDopelnieniem(const QString &numer, int szerokosc)
{
    int wartosc = 0;
    if (!vyn::rtl::TryStrToInt(numer, wartosc) || wartosc == -1 || numer.size() >= szerokosc)
        return numer;
    return numer.rightJustified(szerokosc, QChar(u'0'));
}

QString sygnaturaMagazynu(const QString &magazyn)
{
    TvynTable *t = tabela("MI_MGZ");
    QString sygnatura;
    if (!t || magazyn.isEmpty() || t->SelectFieldPk(sygnatura, QStringLiteral("SYGNATURA"), magazyn) <= 0)
        return QString();
    return sygnatura;
}

QString dwieCyfry(int n)
{
    return QString::number(n).rightJustified(2, QChar(u'0'));
}

// The text of a date token; false for a character that is no date token.
bool tokenDaty(QChar znak, const QDate &data, QString &tekst)
{
    switch (znak.unicode()) {
    case u'd': tekst = QString::number(data.day()); return true;
    case u'D': tekst = dwieCyfry(data.day()); return true;
    case u'm': tekst = QString::number(data.month()); return true;
    case u'M': tekst = dwieCyfry(data.month()); return true;
    case u'r': tekst = dwieCyfry(data.year() % 100); return true;
    case u'R': tekst = QString::number(data.year()).rightJustified(4, QChar(u'0')); return true;
    default: return false;
    }
}

void dodajWarunek(TvynConditions &warunki, const char *kolumna, vynWhereOperators op, const QString &wartosc)
{
    warunki.emplace(QString::fromLatin1(kolumna), warunek(op, wartosc));
}

void dodajOkres(TvynConditions &warunki, const QDate &od, const QDate &do_)
{
    dodajWarunek(warunki, "DATA_WYSTAWIENIA", woGreaterOrEqual, vyn::rtl::DateToStr(od));
    dodajWarunek(warunki, "DATA_WYSTAWIENIA", woLessOrEqual, vyn::rtl::DateToStr(do_));
}

// The number a kind without documents starts at; 1 when its NUMER_POCZATKOWY is no number.
int numerPoczatkowy(const QString &rodzajId, TvynDbTech *dbt)
{
    TvynTable *rodzaje = tabela("MI_DKM");
    QString tekst;
    if (!rodzaje || rodzaje->SelectFieldPk(tekst, QStringLiteral("NUMER_POCZATKOWY"), rodzajId, dbt) < 0)
        return -1;
    return vyn::rtl::StrToIntDef(tekst.trimmed(), 1);
}

bool konfliktBlokady(const vyn::fb::FbError &blad)
{
    using namespace vyn::fb::gds;
    return blad.hasCode(LockConflict) || blad.hasCode(Deadlock) || blad.hasCode(UpdateConflict)
        || blad.hasCode(ConcurrentTransaction);
}

constexpr unsigned long kOdstepProbMs = 100;

}   // namespace

QString LogCommon::FormatNumeruDokumentu(TMapa *rodzaj, const QString &numer, const QDateTime &data,
                                         const QString &magazyn, const QString &seria)
{
    const QString wzor = pole(rodzaj, "FORMAT");
    if (wzor.isEmpty())
        return QString();
    const QString separatorPola = pole(rodzaj, "SEPARATOR");
    const bool jestSeparator = !separatorPola.isEmpty();
    const QChar separator = jestSeparator ? separatorPola.front() : QChar();
    const QString sygnatura = pole(rodzaj, "SYGNATURA");

    QString wynik;
    qsizetype i = 0;
    while (i < wzor.size()) {
        const QChar c = wzor.at(i);
        if (c != u'%' || i + 1 == wzor.size()) {
            wynik += c;
            ++i;
            continue;
        }
        const QChar token = wzor.at(i + 1);
        QString tekst;
        if (token == u'S' || token == u's') {
            wynik += sygnatura;
            i += 2;
        } else if (token == u'N' || token == u'n') {
            const bool szerokosc = i + 2 < wzor.size() && wzor.at(i + 2) >= u'1' && wzor.at(i + 2) <= u'9';
            wynik += szerokosc ? numerZDopelnieniem(numer, wzor.at(i + 2).unicode() - u'0') : numer;
            i += szerokosc ? 3 : 2;
        } else if (token == u'G' || token == u'g') {
            const QString sygnaturaMag = sygnaturaMagazynu(magazyn);
            if (!sygnaturaMag.isEmpty())
                wynik += sygnaturaMag;
            else if (jestSeparator && i > 0 && wzor.at(i - 1) == separator)
                wynik.chop(1);
            i += 2;
        } else if (tokenDaty(token, data.date(), tekst)) {
            wynik += tekst;
            i += 2;
        } else {
            // "%" itself, and the next character as an ordinary one.
            wynik += c;
            wynik += token;
            i += 2;
        }
    }
    if (!seria.isEmpty()) {
        if (jestSeparator)
            wynik += separator;
        wynik += seria;
    }
    return wynik;
}

QString LogCommon::FormatNumeruDokumentu(TMapa *rodzaj, const QString &numer, const QString &magazyn,
                                         const QString &seria)
{
    return FormatNumeruDokumentu(rodzaj, numer, QDateTime::currentDateTime(), magazyn, seria);
}

int LogCommon::NumerDokumentu(TvynTable *dokumenty, TMapa *rodzaj, const QDateTime &data, const QString &magazyn,
                              const QString &seria, TvynDbTech *dbt)
{
    if (!dokumenty || !rodzaj)
        return -1;
    const QString id = pole(rodzaj, "ID");
    TvynConditions warunki;
    dodajWarunek(warunki, "FK_DKM", woEqual, id);
    const int liczba = dokumenty->RecordCount(dokumenty->MakeWhere(&warunki, QString()), dbt);
    if (liczba < 0)
        return -1;
    if (liczba == 0)
        return numerPoczatkowy(id, dbt);

    const QDate dzien = data.date();
    const QString numeracja = pole(rodzaj, "NUMERACJA");
    if (numeracja == u"0")
        dodajOkres(warunki, QDate(dzien.year(), 1, 1), QDate(dzien.year(), 12, 31));
    else if (numeracja == u"1")
        dodajOkres(warunki, QDate(dzien.year(), dzien.month(), 1),
                   QDate(dzien.year(), dzien.month(), dzien.daysInMonth()));
    else if (numeracja == u"2")
        dodajWarunek(warunki, "DATA_WYSTAWIENIA", woEqual, vyn::rtl::DateToStr(dzien));
    if (pole(rodzaj, "NUMERACJA_SERII_ODDZIELNA") == u"1")
        dodajWarunek(warunki, "SERIA", woEqual, seria);
    if (pole(rodzaj, "NUMERACJA_MAGAZYNOW_ODDZIELNA") == u"1")
        dodajWarunek(warunki, "FK_MGZ", woEqual, magazyn);

    QString maksimum;
    TvynDbTech *odczyt = dbt ? dbt : (AppDM ? AppDM->DbT : nullptr);
    if (odczyt)
        dokumenty->SelectFieldWhere(maksimum, QStringLiteral("COALESCE( MAX(NUMER), 0)"),
                                    dokumenty->MakeWhere(&warunki, QString()), odczyt);
    const int ostatni = maksimum.isEmpty() ? -2 : vyn::rtl::StrToIntDef(maksimum.trimmed(), -2);
    return ostatni + 1;
}

int LogCommon::ZablokujNumeracje(TvynDbTech *dbt, const QString &rodzajId, int proby)
{
    auto *ibc = dynamic_cast<TvynDbTechIBC *>(dbt);
    TvynTable *rodzaje = tabela("MI_DKM");
    int klucz = 0;
    if (!ibc || !ibc->MainConnection() || !rodzaje || !vyn::rtl::TryStrToInt(rodzajId, klucz))
        return -1;

    vyn::fb::FbTransaction &transakcja = ibc->getTransaction();
    vyn::fb::FbStatement zapytanie(*ibc->MainConnection());
    const QString sql =
        QStringLiteral("SELECT ID FROM ") + rodzaje->getName() + QStringLiteral(" WHERE ID = ? WITH LOCK");
    if (!zapytanie.prepare(transakcja, sql) || !zapytanie.bind(0, klucz))
        return -1;
    for (int proba = 1; proba <= qMax(1, proby); ++proba) {
        if (zapytanie.execute(transakcja) && zapytanie.fetch()) {
            zapytanie.closeCursor();
            return 1;
        }
        if (!konfliktBlokady(zapytanie.lastError()))
            return -1;   // no such kind, or the statement failed
        zapytanie.closeCursor();
        if (proba < proby)
            QThread::msleep(kOdstepProbMs);
    }
    return 0;
}

int LogCommon::DokumentSystemowy(const QString &kod)
{
    TvynTable *rodzaje = tabela("MI_DKM");
    return rodzaje ? rodzaje->SelectPkValue(rowne(*rodzaje, {{QStringLiteral("KOD"), kod}})) : -1;
}

QString LogCommon::GetDewTyp(const QString &dokumentId)
{
    TvynTable *dokumenty = tabela("MI_DEW");
    TvynTable *rodzaje = tabela("MI_DKM");
    TvynRecord dokument;
    if (!dokumenty || !rodzaje || dokumenty->SelectRecordPk(&dokument, dokumentId, true) != 1)
        return QString();
    QString kod;
    if (rodzaje->SelectFieldPk(kod, QStringLiteral("KOD"), dokument[QStringLiteral("FK_DKM")]) <= 0)
        return QString();
    return kod;
}
