// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZglosBladDlg.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "FilterSql.h"
#include "LayoutGroup.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uOkienProduktu.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QLabel>

namespace {

using vyn::okna::numer;

// Gives an empty string while AppConst is not set, so the body and the mail settings can still be
// composed without the constants.
QString stalaZglosBladDlg(const char *nazwa)
{
    return AppConst ? AppConst->Const(QString::fromLatin1(nazwa)) : QString();
}

// A comma text in which an empty item is quoted too.
QString listaPrzecinkowa(const QStringList &pozycje)
{
    // Each item is quoted as a list of its own and joined afterwards, so two items give two fields
    // even when one is empty, and an e-mail cannot slip into the place of a missing name. An empty
    // list gives an empty string.
    QStringList czesci;
    for (const QString &p : pozycje)
        czesci << vyn::widgets::commaText({p});
    return czesci.join(u',');
}

}   // namespace

TfrZglosBladDlg::TfrZglosBladDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZglosBladDlg"));
    stxTytul->setText(QStringLiteral(" · ZGŁOSZENIE PROBLEMU · "));
    // Has to follow setText, as the size is computed from the text the label holds at the time.
    stxTytul->adjustSize();
    using namespace vyn::widgets;
    edTemat = createEditorAs<TextEdit>(std::make_shared<EditItem>(QStringLiteral("edTemat"), EditKind::Text));
    edTemat->setObjectName(QStringLiteral("edTemat"));
    meTresc = createEditorAs<MemoEdit>(std::make_shared<EditItem>(QStringLiteral("meTresc"), EditKind::Memo));
    meTresc->setObjectName(QStringLiteral("meTresc"));
    lcMainGroupHeaderControls->addItem(new LayoutItem(QStringLiteral("lciTemat"), QStringLiteral("Temat"), edTemat));
    auto *opis = new LayoutItem(QStringLiteral("lciTresc"), QStringLiteral("Opis problemu"), meTresc);
    // The caption above leaves the memo the full width; the vertical fill and the stretch of 1 go
    // together to give it the spare height when the dialog grows.
    opis->setCaptionOnTop(true);
    opis->setFillsVertically(true);
    lcMainGroupControls->addItem(opis, 1);
    resize(430, 341);
}

TfrZglosBladDlg::~TfrZglosBladDlg() = default;

// Returns 1 to accept and 0 to refuse, with the focus put back on the empty field. The subject is
// not checked: left empty, it goes out as a bare "TEMAT: " line.
int TfrZglosBladDlg::SprawdzPoprawnosc()
{
    if (!meTresc->text().isEmpty())
        return 1;
    AppIF->Kom(QStringLiteral("Proszę opisać problem."), vynKmn::kmnInformacja);
    meTresc->setFocus();
    return 0;
}

QString TfrZglosBladDlg::Tresc() const
{
    QString tresc = meTresc->text();
    // Line ends are brought to LF first because the last step turns every LF into CR LF. Without
    // this, "a\r\nb" would come out as "a\r\r\nb".
    tresc.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The program's own date is preferred; the system date stands in when AppData is not set.
    const QString data = vyn::rtl::DateToStr(AppData ? AppData->Data.date() : QDate::currentDate());
    const QStringList linie = {
        QStringLiteral("TEMAT: ") + edTemat->text(),
        QString(),
        tresc,
        QString(),
        QStringLiteral("--- SYSTEM INFO ---"),
        QStringLiteral("WERSJA       : ") + stalaZglosBladDlg("PRN_WERSJA_PROGRAMU"),
        QStringLiteral("DATA         : ") + data,
        QStringLiteral("USER         : ")
            + (AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("KOD")) : QString()),
        QStringLiteral("STANOWISKO   : ")
            + (AppData ? AppData->Val(mapy::kStanowisko, QStringLiteral("KOD")) : QString()),
    };
    QString tekst;
    // The break is added after every line, the last included, so the body ends with CR LF and the
    // empty entries become blank lines.
    for (const QString &l : linie)
        tekst += l + QStringLiteral("\n");
    return tekst.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

int TfrZglosBladDlg::ZatwierdzAkcja()
{
    // The mail's subject is fixed; what the user typed as the subject travels in the body only.
    TMapa wiadomosc{{QStringLiteral("_SUBJECT"), QStringLiteral("[tarvo bugreport]")},
                    {QStringLiteral("_BODY"), Tresc()}};
    // Stays empty when the view is not there. The method does not stop for that: the send is still
    // tried and its result decides the message shown.
    TvynRecord uzytkownik;
    if (TvynView *uzytkownicy = AppIF ? AppIF->Views.Val(numer("MI_UZT")) : nullptr)
        uzytkownicy->SelectRecordPk(&uzytkownik,
                                    AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString(), true);
    // Reads the record by reference, so it must be called after the select above has filled it.
    const auto pole = [&uzytkownik](const char *kolumna) {
        return AppLog::vynValue(&uzytkownik, QString::fromLatin1(kolumna));
    };
    wiadomosc[QStringLiteral("_SMTP_SERVER")] = pole("SMTP_SERVER");
    wiadomosc[QStringLiteral("_SMTP_LOGIN")] = pole("SMTP_LOGIN");
    // The column holds the password encoded; the map carries it decoded, with the key taken from
    // the constants.
    wiadomosc[QStringLiteral("_SMTP_PASSWORD")] =
        AppLog::DecodePass(pole("SMTP_PASSWORD"), stalaZglosBladDlg("SMTP_PASS_KEY"));
    wiadomosc[QStringLiteral("_SMTP_PORT_NUMBER")] = pole("SMTP_PORT_NUMBER");
    wiadomosc[QStringLiteral("_SMTP_SECURE_CONNECTION")] = pole("SMTP_SECURE_CONNECTION");
    // User code "JK" at workstation "PC1" gives "JK [PC1]"; without AppData only " []" is left.
    wiadomosc[QStringLiteral("_SENDER_NAME")] =
        (AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("KOD")) : QString()) + QStringLiteral(" [")
        + (AppData ? AppData->Val(mapy::kStanowisko, QStringLiteral("KOD")) : QString()) + u']';
    TvynRecord konfiguracja;
    // The columns listed here must cover the ones read by name for the recipients below.
    if (TvynTable *tabela = AppIF ? AppIF->Tables.Val(numer("MI_KNF")) : nullptr)
        tabela->SelectRecordWhereFields(&konfiguracja, QStringLiteral("BUGREPORT_NAME,BUGREPORT_EMAIL"), QString(),
                                        true);
    wiadomosc[QStringLiteral("_RECIPIENTS")] =
        listaPrzecinkowa({AppLog::vynValue(&konfiguracja, QStringLiteral("BUGREPORT_NAME")),
                          AppLog::vynValue(&konfiguracja, QStringLiteral("BUGREPORT_EMAIL"))});

    TLog *poczta = AppIF ? AppIF->Logs.Val(numer("MI_EML")) : nullptr;
    // A missing mail object counts as -1, so it takes the same failure branch as a send that
    // returns 0 or less.
    const int wynik = poczta ? poczta->Operacja(opWyslij, &wiadomosc, this, 0, nullptr) : -1;
    if (wynik >= 1) {
        if (AppDebug)
            AppDebug->TextD(QStringLiteral("Raportowanie błędów."), QStringLiteral("Wiadomość wysłana."));
        AppIF->Kom(QStringLiteral("Problem został zgłoszony."), vynKmn::kmnInformacja);
    } else {
        AppIF->Kom(QStringLiteral("Nie udało się zgłosić problemu. Sprawdź konfigurację serwera poczty wychodzącej."),
                   vynKmn::kmnInformacja);
    }
    // The caller gets the raw result, where 1 or more means sent; the messages above do not change
    // it.
    return wynik;
}
