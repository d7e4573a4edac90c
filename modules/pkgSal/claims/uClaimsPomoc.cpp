// SPDX-License-Identifier: GPL-3.0-or-later
#include "uClaimsPomoc.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uLogCommon.h"
#include "FbError.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"
#include "uAppInterface.h"
#include "uAppBrakFunkcji.h"
#include "uAppLog.h"
#include "ufrDokumentyEdc.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QDate>
#include <QLabel>
#include <QToolButton>

namespace claims {

// Supplies the helpers shared by the complaint lists, their logic objects and their prints:
// reading keys, lookups, questions, opening prints and automatic numbering. Numbering is the path
// with a strict order: WstawNumerowany decides whether a number is needed and how the work is
// wrapped, numeruj locks, computes and puts NUMER and KOD into the caller's map, and the caller's
// callback then saves that same map. The print helpers at the end assemble data sets for a print
// form and run its preparation.
int Liczba(const Mapa *wartosci, const char *kolumna)
{
    bool ok = false;
    // " 42 " gives 42, while "42a" or a number too large for int clears ok and gives 0, so callers
    // can treat a result below 1 as no key.
    const int liczba = AppLog::vynValue(wartosci, QLatin1String(kolumna)).trimmed().toInt(&ok);
    return ok ? liczba : 0;
}

int LiczbaRewersow(int raport)
{
    TvynTable *rewersy = vyn::views::Tabela(IDX("MI_RSP"));
    if (!rewersy || raport < 1)
        return 0;
    const Mapa warunek{{QStringLiteral("FK_RSP_RZG"), QString::number(raport)}};
    return rewersy->RecordCount(rewersy->MakeWhere(&warunek, QString()));
}

int KontrahentZgloszenia(int raport)
{
    TvynTable *zgloszenia = vyn::views::Tabela(IDX("MI_RZG"));
    QString kontrahent;
    // Without the table or with a key below 1 the text stays empty, and toInt then turns it into
    // 0.
    if (zgloszenia && raport > 0)
        zgloszenia->SelectFieldPk(kontrahent, QStringLiteral("FK_RZG_KNT"), QString::number(raport));
    return kontrahent.toInt();
}

bool Pytanie(const QString &tekst)
{
    // Without the application interface nobody can be asked, and that counts as a refusal.
    return AppIF && AppIF->Kom(tekst, vynKmn::kmnZapytanie, 0) == vynKmn::odpTak;
}

}   // namespace claims

namespace claims {

void Drukuj(const char *wydruk, const char *encja, const char *tytul, int id, QWidget *owner)
{
    if (id < 1 || !AppIF)
        return;
    // The opener is looked up by the print's identifier; an empty one must be caught here, because
    // calling an empty function object would fail.
    const TPrintOpener druk = AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk)));
    if (!druk) {
        FunkcjaNiedostepna(QStringLiteral("[claims] wydruk %1").arg(QLatin1String(wydruk)));
        return;
    }
    TAppMapa params;
    druk(id, AppIF->IConst(QLatin1String(encja)), QString::fromUtf8(tytul), owner, &params, nullptr);
}

}   // namespace claims

namespace claims {

void TytulINumeracja(TfrDokumentyEdc &forma, const char *nowy, const char *edycja)
{
    forma.stxTytul->setText(QString::fromUtf8(forma.Nowy ? nowy : edycja)
                            + AppLog::vynValue(&forma.Rodzaj, QStringLiteral("SYGNATURA")) + QStringLiteral(" ( ")
                            + AppLog::vynValue(&forma.Rodzaj, QStringLiteral("NAZWA")) + QStringLiteral(" ) · "));
    // Resized after the text is set, because the label's fitting size depends on its content.
    forma.stxTytul->adjustSize();
    forma.sbAutonumerowanie->setEnabled(forma.Nowy);
    forma.sbAutonumerowanie->setChecked(forma.Nowy);
}

}   // namespace claims

namespace claims {

namespace {

// Tries the local date format first and the ISO form second; an empty or unreadable text falls
// back to today. The time is set to midnight, so only the day can influence the number.
QDateTime dataWystawienia(const Mapa *wartosci)
{
    QDate data;
    const QString tekst = AppLog::vynValue(wartosci, QStringLiteral("DATA_WYSTAWIENIA")).trimmed();
    if (!vyn::rtl::TryStrToDate(tekst, data))
        data = QDate::fromString(tekst, Qt::ISODate);
    return QDateTime(data.isValid() ? data : QDate::currentDate(), QTime(0, 0));
}

// The next number and its code into the values, in the back-end's transaction; 1, or the refusal.
int numeruj(TLog &log, Mapa *wartosci, TvynDbTech *dbt)
{
    const QString rodzajId = QString::number(Liczba(wartosci, "FK_DKM"));
    // The lock comes before any number is read: without it two simultaneous inserts could read the
    // same highest number and both use it. When it is not obtained, the user sees the lock
    // conflict text and -1 keeps the row from being written.
    if (LogCommon::ZablokujNumeracje(dbt, rodzajId) != 1) {
        if (AppIF)
            AppIF->Kom(TvynFireBirdErrorCodes::komunikatBledu(-901, vyn::fb::gds::LockConflict), vynKmn::kmnInformacja,
                       0);
        return -1;
    }
    TvynTable *rodzaje = vyn::views::Tabela(IDX("MI_DKM"));
    Mapa rodzaj;
    if (!rodzaje || rodzaje->SelectRecordPk(&rodzaj, rodzajId, true, dbt) <= 0)
        return -1;
    const QDateTime data = dataWystawienia(wartosci);
    const QString seria = AppLog::vynValue(wartosci, QStringLiteral("SERIA"));
    // The kind's numbering counts the documents' register only: the number also follows every
    // number this table holds, so that two records never get one number.
    QString najwyzszy;
    // COALESCE covers the empty table, where MAX is null: the candidate is then 1.
    if (log.Tabela()->SelectFieldWhere(najwyzszy, QStringLiteral("COALESCE(MAX(NUMER), 0) + 1"), QString(), dbt) <= 0)
        return -1;
    // The larger candidate wins. If the kind's numbering proposes 5 and this table already reaches
    // 8, the query gives 9 and 9 is used; if the kind proposes 12, it stays 12.
    const int numer = qMax(LogCommon::NumerDokumentu(log.Tabela(), &rodzaj, data, QString(), seria, dbt),
                           najwyzszy.trimmed().toInt());
    if (numer < 1)
        return -1;
    (*wartosci)[QStringLiteral("NUMER")] = QString::number(numer);
    (*wartosci)[QStringLiteral("KOD")] =
        LogCommon::FormatNumeruDokumentu(&rodzaj, QString::number(numer), data, QString(), seria);
    return 1;
}

}   // namespace

int WstawNumerowany(TLog &log, Mapa *wartosci, const std::function<int()> &zapis)
{
    // The test is for the presence of the NUMER key, not for its content, so an entry with an
    // empty text also goes straight to the save.
    if (!wartosci || wartosci->count(QStringLiteral("NUMER")) || !log.Tabela() || !AppDM)
        return zapis();
    // Numbering and saving form one unit: a refusal from numeruj is returned as it is and zapis is
    // not called.
    const auto jednostka = [&] {
        const int numer = numeruj(log, wartosci, log.Tabela()->getDbT());
        return numer > 0 ? zapis() : numer;
    };
    // When the table works on a database object other than the shared one of AppDM, the unit runs
    // directly on it; with the shared one WTransakcji wraps it.
    if (log.Tabela()->getDbT() != AppDM->DbT)
        return jednostka();
    return vyn::views::WTransakcji(log, jednostka);
}

}   // namespace claims

#include "uxfrDaneRaportu.h"
#include "uxfrFRWydrukBazowyPrn.h"

#include <QStringList>

namespace claims {

QString Aliasy(const char *const *linie, std::size_t liczba)
{
    QStringList wynik;
    for (std::size_t i = 0; i < liczba; ++i)
        wynik << QString::fromUtf8(linie[i]);
    return wynik.join(u'\n');
}

TxfrDaneRaportu *ZbiorWydruku(TxfrFRWydrukBazowyPrn &form, const char *nazwa, const char *raportowa,
                              vyn::fb::FbQuery *zapytanie, const QString &aliasy)
{
    // With a negative IdRekordu the main data set gets no query. Other queries are still passed
    // on, so the company data built by FirmaWydruku from iqFrm keeps its query in that case too.
    auto *zbior = new TxfrDaneRaportu(QLatin1String(nazwa), QLatin1String(raportowa), form.frxReport1,
                                      form.IdRekordu < 0 && zapytanie == form.iqMain ? nullptr : zapytanie, &form);
    zbior->UstawAliasy(aliasy);
    return zbior;
}

TxfrDaneRaportu *FirmaWydruku(TxfrFRWydrukBazowyPrn &form)
{
    return ZbiorWydruku(form, "dsFirma", "firma", form.iqFrm, form.dsFrm->Aliasy());
}

void PrzygotujWydruk(TxfrFRWydrukBazowyPrn &form)
{
    form.RefreshPreview();
    // The qualified name bypasses virtual dispatch: a print whose own AfterCreate calls this
    // helper would otherwise call itself without end.
    form.TxfrFRWydrukBazowyPrn::AfterCreate();
    // Set last, so that the base step cannot override it.
    form.sbSchemat->setVisible(true);
}

}   // namespace claims
