// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZlc.h"

#include "FileDialog.h"
#include "Identifiers.h"
#include "MessageBox.h"
#include "Shell.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogZng.h"
#include "uvynTable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The keys of the parameter maps the operations read, with their defaults.
struct TParametr
{
    // Compared exactly, including case and leading underscore.
    const char *klucz;
    // Handed to vynValue as the fallback for this key.
    const char *domyslna;
};
// NOWY_UKLAD is the one flag that defaults to "1": when the caller leaves it out, Dodaj passes "1"
// on to the form. The other flags count as off when missing.
constexpr TParametr kParametry[] = {
    {"MI", "0"},
    {"ID_REKORDU", "0"},
    {"_FILE_NAME", ""},
    {"_JPEG_FILTER", "0"},
    {"ZDJECIE_ASORTYMENTU", "0"},
    {"PREZENTACJA", ""},
    {"MODEL", ""},
    {"PLIK_INI", ""},
    {"ANALIZY_UKLADY", "0"},
    {"NOWY_UKLAD", "1"},
    {"_NO_EDIT_FORM", "0"},
    {"FILE_PATH", ""},
};

// A key that is not in the table is still looked up, just without a default of its own.
QString parametr(const TAppMapa *params, const char *klucz)
{
    for (const TParametr &p : kParametry)
        if (qstrcmp(p.klucz, klucz) == 0)
            return AppLog::vynValue(params, QLatin1String(klucz), QLatin1String(p.domyslna));
    return AppLog::vynValue(params, QLatin1String(klucz));
}

// Only the exact text "1" counts as set; "01" or "true" does not.
bool jeden(const TAppMapa *params, const char *klucz)
{
    return parametr(params, klucz) == QLatin1String("1");
}

// A positive integer, or 0.
int dodatnia(const QString &tekst)
{
    // toInt also fails on text and on numbers too large for an int, so "12" gives 12 while "-3",
    // "abc" and "99999999999" give 0.
    bool ok = false;
    const int n = tekst.toInt(&ok);
    return ok && n > 0 ? n : 0;
}

QString stala(const char *nazwa)
{
    return AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QLatin1String(nazwa)) : QString();
}

void informacja(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

// The whole text of a text file, lines joined with "\n"; nullopt when it cannot be read.
std::optional<QString> tekstPliku(const QString &sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // An empty file gives an empty string, not nullopt; callers depend on this to tell an empty
    // layout from an unreadable one.
    return QString::fromUtf8(plik.readAll());
}

// The same switch, _JPEG_FILTER, selects this wide filter when a file is added and the JPG one
// when it is saved.
const QString kFiltrGrafiki = QStringLiteral("Pliki graficzne (*.bmp *.jpg *.jpeg *.png *.ico *.wmf *.emf)");
const QString kFiltrJpg = QStringLiteral("Plik JPG (*.jpg *.jpeg)");

}   // namespace

// An attachment consists of a header row (MI_ZNG), which names the record it belongs to, and
// version rows (MI_ZLC) linked to it by FK_ZLC_ZNG. Adding writes header, version and then
// content; deleting goes through the header; a new version is added under the existing one. The
// operations below take the version's key as id, except adding and UsunZalacznik, which work from
// MI and ID_REKORDU.
LogZlc::LogZlc() : TLog(IDX("MI_ZLC"))
{
    // Every user adds, edits and deletes attachments; "UPR_QVR_OPR" only shows other users' private
    // ones and unlocks the private flag in the form.
    UstawPrawa(BezPrawa);
    UstawOperacje(opDodajZalacznik, &LogZlc::DodajZalacznik, BezPrawa);
    UstawOperacje(opZapiszBinJako, &LogZlc::ZapiszBinJako, TylkoOdczyt);
    UstawOperacje(opZapiszBinIOtworz, &LogZlc::ZapiszBinIOtworz, TylkoOdczyt);
    UstawOperacje(opZmienPlikZalacznika, &LogZlc::ZmienPlikZalacznika, BezPrawa);
    UstawOperacje(opUsunZalacznik, &LogZlc::UsunZalacznik, BezPrawa);
    UstawOperacje(opUtworzNowaWersjeZalacznika, &LogZlc::UtworzNowaWersjaZalacznika, BezPrawa);
}

QString LogZlc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ZLC_ID"));
}

// Goes by the last extension in any case: "foto.JpEg" gives "5". An unknown or missing extension
// gives "1", the same code as BMP.
QString LogZlc::KodFormatu(const QString &plik)
{
    static const std::pair<const char *, const char *> kody[] = {{"BMP", "1"}, {"ICO", "2"}, {"WMF", "3"}, {"EMF", "3"},
                                                                 {"PNG", "4"}, {"JPG", "5"}, {"JPEG", "5"}};
    const QString rozszerzenie = QFileInfo(plik).suffix().toUpper();
    for (const auto &[nazwa, kod] : kody)
        if (rozszerzenie == QLatin1String(nazwa))
            return QLatin1String(kod);
    return QStringLiteral("1");
}

// Cuts everything up to the last slash or backslash, whichever comes later, so "C:\dane\a.pdf"
// becomes "a.pdf". What cannot serve as a file name is replaced by the key: "dane/" or ".." with
// id 12 gives "12".
QString LogZlc::BezpiecznaNazwa(const QString &nazwa, int id)
{
    QString ostatnia = nazwa;
    const qsizetype ukosnik = std::max(ostatnia.lastIndexOf(QLatin1Char('/')), ostatnia.lastIndexOf(QLatin1Char('\\')));
    if (ukosnik >= 0)
        ostatnia = ostatnia.mid(ukosnik + 1);
    if (ostatnia.trimmed().isEmpty() || ostatnia == QLatin1String(".") || ostatnia == QLatin1String(".."))
        return QString::number(id);
    return ostatnia;
}

QString LogZlc::Uzytkownik()
{
    return AppData ? AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID")) : QString();
}

// A row without an owner is compared as "0", so an ordinary user does not own it. With no user
// data Uzytkownik() is empty and matches no owner at all.
bool LogZlc::WlascicielUkladu(int id) const
{
    QString wlasciciel;
    if (Tabela())
        Tabela()->SelectFieldPk(wlasciciel, QStringLiteral("FK_ZLC_UZT_WLASCICIEL"), QString::number(id));
    return (wlasciciel.isEmpty() ? QStringLiteral("0") : wlasciciel) == Uzytkownik();
}

// Returns 0 for a missing table, a missing row and a link that is not a positive number alike.
int LogZlc::naglowek(int id) const
{
    QString wartosc;
    if (!Tabela() || Tabela()->SelectFieldPk(wartosc, QStringLiteral("FK_ZLC_ZNG"), QString::number(id)) <= 0)
        return 0;
    return dodatnia(wartosc);
}

// Goes through the header's own logic object, so its rules apply; -1 means that logic is not
// registered.
int LogZlc::usunNaglowek(int naglowek)
{
    TLog *zng = AppIF ? AppIF->Logs.Val(IDX("MI_ZNG")) : nullptr;
    return zng ? zng->Usun(QString::number(naglowek), nullptr) : -1;
}

// When the name cannot be read it stays empty, and BezpiecznaNazwa turns it into the key.
QString LogZlc::nazwaPliku(int id) const
{
    QString nazwa;
    if (Tabela())
        Tabela()->SelectFieldPk(nazwa, QStringLiteral("NAZWA_PLIKU"), QString::number(id));
    return BezpiecznaNazwa(nazwa, id);
}

// Checks the parameters and settles the file before anything is written, so a cancelled dialog
// leaves no rows behind. A result of 0 or less means failure, with -2 for a missing record key.
// Once the header exists, a failure in a later step removes it again.
int LogZlc::DodajZalacznik(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const int mi = dodatnia(parametr(params, "MI"));
    if (mi == 0)
        return -1;
    QString plikIni = parametr(params, "PLIK_INI");
    const QString nazwany = parametr(params, "_FILE_NAME");
    // PLIK_INI marks a layout. Together with _FILE_NAME its value is only a switch and the file's
    // text is stored; without _FILE_NAME the value itself is the layout text.
    if (!plikIni.isEmpty() && !nazwany.isEmpty()) {
        const std::optional<QString> tekst = tekstPliku(nazwany);
        if (!tekst)
            return -1;                                               // no layout text to store
        plikIni = tekst->isEmpty() ? QStringLiteral(" ") : *tekst;   // still a layout: no content row
    }
    const int idRekordu = dodatnia(parametr(params, "ID_REKORDU"));
    if (idRekordu == 0)
        return -2;

    QString sciezka;
    QString format;
    // A given name that is not an existing file is not an error here: the user is asked for a file
    // instead.
    if (!nazwany.isEmpty() && QFileInfo(nazwany).isFile()) {
        sciezka = nazwany;
    } else {
        vyn::rtl::FileDialogRequest zadanie;
        zadanie.parent = owner;
        zadanie.folder = stala("SCIEZKA_PROGRAMU");
        if (jeden(params, "_JPEG_FILTER"))
            zadanie.filter = kFiltrGrafiki;
        sciezka = vyn::rtl::fileDialog(zadanie);
        if (sciezka.isEmpty())
            return -1;
        format = KodFormatu(sciezka);
    }
    // The format is derived only for a file picked in the dialog: a picked "a.png" gets "4", the
    // same file named by the caller gets "0".
    if (format.isEmpty())
        format = QStringLiteral("0");
    const QFileInfo plik(sciezka);
    const QString nazwa = plik.fileName();

    TLog *zng = AppIF ? AppIF->Logs.Val(IDX("MI_ZNG")) : nullptr;
    if (!zng)
        return -1;
    QString pole;
    // The header comes first because the version row needs its key in FK_ZLC_ZNG.
    TAppMapa glowa{{QStringLiteral("ID_REKORDU"), QString::number(idRekordu)},
                   {QStringLiteral("MI"), QString::number(mi)}};
    const int idNaglowka = zng->Zapisz(false, QStringLiteral("0"), pole, &glowa, true, true);
    if (idNaglowka <= 0)
        return idNaglowka;

    const QString zdjecie = parametr(params, "ZDJECIE_ASORTYMENTU");
    const bool uklad = jeden(params, "ANALIZY_UKLADY");
    // KOD takes at most 35 characters of the file name while OPIS takes it whole: a name of 40
    // characters loses its last 5 in KOD. Layouts start with both empty.
    TAppMapa wersja{
        {QStringLiteral("FK_ZLC_ZNG"), QString::number(idNaglowka)},
        {QStringLiteral("FK_UZT"), Uzytkownik()},
        {QStringLiteral("ROZMIAR_PLIKU"), QString::number(plik.size())},
        {QStringLiteral("NAZWA_PLIKU"), nazwa},
        {QStringLiteral("KOD"), uklad ? QString() : nazwa.left(35)},
        {QStringLiteral("OPIS"), uklad ? QString() : nazwa},
        {QStringLiteral("ZDJECIE_ASORTYMENTU"), zdjecie},
        {QStringLiteral("FORMAT"), format},
        {QStringLiteral("NOWY"), QStringLiteral("0")},
        {QStringLiteral("PREZENTACJA"), parametr(params, "PREZENTACJA")},
        {QStringLiteral("MODEL"), parametr(params, "MODEL")},
    };
    if (!plikIni.isEmpty())
        wersja[QStringLiteral("PLIK_INI")] = plikIni;
    int wynik = Zapisz(false, QStringLiteral("0"), pole, &wersja, true, true);
    if (wynik <= 0) {
        usunNaglowek(idNaglowka);   // no header is left without its version
        return wynik;
    }
    // A layout's text is already in the version row, so only an ordinary file has content to store
    // separately.
    if (plikIni.isEmpty()) {
        wynik = AppLog::DodajPlikBinarny(wynik, sciezka, mi, idRekordu, zdjecie.toInt(), format.toInt());
        if (wynik <= 0) {
            usunNaglowek(idNaglowka);
            informacja(QStringLiteral("Nie udało się otworzyć pliku."));
        }
    }
    return wynik;
}

// The attachment is saved before the form appears, so the form opens in edit mode on an existing
// row, and cancelling has to delete it again. On success the result is r, not the form's own
// result.
int LogZlc::Dodaj(TAppMapa *params, TAppMapa *, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), nullptr); uprawnienie <= 0)
        return uprawnienie;
    const int r = DodajZalacznik(params, owner, 0, nullptr);
    if (r <= 0 || jeden(params, "_NO_EDIT_FORM"))
        return r;
    const int zlc = IDX("MI_ZLC");
    const TEditFormOpener formularz = AppIF ? AppIF->Edits.Val(zlc) : TEditFormOpener();
    TAppMapa wartosci;
    TAppMapa p{{QStringLiteral("ANALIZY_UKLADY"), parametr(params, "ANALIZY_UKLADY")},
               {QStringLiteral("NOWY_UKLAD"), parametr(params, "NOWY_UKLAD")}};
    const int wynik = formularz ? formularz(zlc, true, QString::number(r), &p, &wartosci, owner) : -1;
    if (wynik >= 1)
        return r;
    // r is a version key, so the header is looked up first. This also runs when no form is
    // registered, since wynik is then -1.
    usunNaglowek(naglowek(r));   // the whole attachment this call created
    return wynik;
}

int LogZlc::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Edytuj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    // Ownership matters only for layouts; ordinary attachments pass with the general right alone.
    if (jeden(params, "ANALIZY_UKLADY")) {
        if (!WlascicielUkladu(id)) {
            informacja(QStringLiteral(
                "Nie można edytować układu, ponieważ zalogowany użytkownik nie jest jego właścicielem."));
            return 0;
        }
    }
    const int zlc = IDX("MI_ZLC");
    const TEditFormOpener formularz = AppIF ? AppIF->Edits.Val(zlc) : TEditFormOpener();
    return formularz ? formularz(zlc, true, QString::number(id), params, wartosci, owner) : -1;
}

// pk names a version, but its header is what gets deleted, so this removes the attachment and not
// a single version.
int LogZlc::Usun(const QString &pk, TAppMapa *)
{
    if (const int uprawnienie = Prawo(Polecenie::Usun, pk); uprawnienie <= 0)
        return uprawnienie;
    return usunNaglowek(naglowek(pk.toInt()));
}

int LogZlc::ZapiszBinJako(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const QString nazwa = nazwaPliku(id);
    // Folder and name are joined without a separator, so FILE_PATH must end with one: "C:/tmp/"
    // and "a.pdf" give "C:/tmp/a.pdf".
    const QString folder = parametr(params, "FILE_PATH");
    QString cel;
    if (!folder.isEmpty()) {
        cel = folder + nazwa;   // the name has no folder part: the file lies in FILE_PATH's folder
    } else {
        vyn::rtl::FileDialogRequest zadanie;
        zadanie.mode = vyn::rtl::FileDialogRequest::Mode::Save;
        zadanie.parent = owner;
        zadanie.folder = stala("SCIEZKA_PROGRAMU");
        zadanie.fileName = nazwa;
        if (jeden(params, "_JPEG_FILTER"))
            zadanie.filter = kFiltrJpg;
        cel = vyn::rtl::fileDialog(zadanie);
        if (cel.isEmpty())
            return 0;
    }
    return AppLog::ZapiszBin(id, cel);
}

int LogZlc::ZapiszBinIOtworz(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    const QString nazwa = nazwaPliku(id);
    const QString folder = stala("KATALOG_TYMCZASOWY_ZALACZNIKOW");
    // mkpath creates missing parent folders as well and also succeeds when the folder is already
    // there. An unset constant must be caught first, since there would be no folder to create.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        informacja(QStringLiteral("Katalog tymczasowy nie istnieje i nie udało się go utworzyć."));
        return 0;
    }
    const QString cel = QDir(folder).filePath(nazwa);
    const int wynik = AppLog::ZapiszBin(id, cel);
    // Opened only after a successful write, so a failed save does not bring up a leftover file of
    // the same name.
    if (wynik > 0)
        vyn::rtl::openDocument(cel);
    return wynik;
}

// Replaces the content of an existing version without creating a new one. A non-empty PLIK_INI
// only selects the layout branch; the text stored comes from the file in FILE_PATH.
int LogZlc::ZmienPlikZalacznika(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    if (!Tabela() || Tabela()->RecordCount(QStringLiteral(" WHERE ID = %1").arg(id)) <= 0)
        return 0;
    const QString sciezka = parametr(params, "FILE_PATH");
    if (parametr(params, "PLIK_INI").isEmpty())
        return AppLog::DodajPlikBinarny(id, sciezka, -1, -1, -1, -1);   // the owner and format stay
    const std::optional<QString> tekst = tekstPliku(sciezka);
    // Stops before the update, so an unreadable file leaves the stored layout as it was.
    if (!tekst)
        return 0;
    TvynRecord wartosci{{QStringLiteral("PLIK_INI"), *tekst}};
    QString pole;
    return Tabela()->UpdatePk(&wartosci, pole, QString::number(id), true, true);
}

int LogZlc::UsunZalacznik(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // Read with vynValue rather than parametr: the latter would supply "0" for a missing key, and
    // the test for missing parameters would not notice it.
    const QString mi = AppLog::vynValue(params, QStringLiteral("MI"));
    const QString idRekordu = AppLog::vynValue(params, QStringLiteral("ID_REKORDU"));
    if (mi.isEmpty() || idRekordu.isEmpty()) {
        vyn::rtl::showMessage(QStringLiteral("Brak jednego z wymaganych parametrów ( LogZlc::UsunZalacznik )"));
        return 0;
    }
    bool okMi = false;
    bool okRekord = false;
    const int nMi = mi.toInt(&okMi);
    const int nRekord = idRekordu.toInt(&okRekord);
    TvynTable *naglowki = AppIF ? AppIF->Tables.Val(IDX("MI_ZNG")) : nullptr;
    if (!okMi || !okRekord || !naglowki)
        return 0;
    // Both values have been converted to int before they go into the SQL text. One header key
    // comes back, so one call deletes at most one attachment of the record.
    const int id =
        naglowki->SelectPkValue(QStringLiteral(" WHERE ID_REKORDU = %1 AND MI = %2 ORDER BY ID").arg(nRekord).arg(nMi));
    return id > 0 ? usunNaglowek(id) : 0;
}

// Copies the version row and its content under the same header: FK_ZLC_ZNG stays in the copied
// row, which is what makes the new row another version of the same attachment.
int LogZlc::UtworzNowaWersjaZalacznika(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    TvynRecord wiersz;
    if (!Tabela() || Tabela()->SelectRecordPk(&wiersz, QString::number(id), true) <= 0)
        return 0;
    // These values describe the old version; left in, the new row would be saved with the old key,
    // number, newest mark and date.
    for (const char *kolumna : {"ID", "WERSJA", "NAJNOWSZY", "DATA_DODANIA"})
        wiersz.erase(QLatin1String(kolumna));
    const auto wlasciciel = wiersz.find(QStringLiteral("FK_ZLC_UZT_WLASCICIEL"));
    // An owner below 1 stands for none, so the column is left out instead of writing a link to
    // user 0. An empty value converts to 0 and is dropped too.
    if (wlasciciel != wiersz.end() && wlasciciel->second.toInt() < 1)
        wiersz.erase(wlasciciel);
    QString pole;
    const int n = Zapisz(false, QStringLiteral("0"), pole, &wiersz, false, false);
    if (n <= 0)
        return n;
    QBuffer tresc;
    // The content passes through memory: it is written to the buffer by ZapiszBin and read back
    // for the new row, hence ReadWrite.
    tresc.open(QIODevice::ReadWrite);
    // If no content is obtained, the new row stays and its key is still returned.
    if (AppLog::ZapiszBin(id, &tresc) > 0) {
        TvynRecord glowa;
        TvynTable *naglowki = AppIF->Tables.Val(IDX("MI_ZNG"));
        // The version row holds just the link to its header, so MI and ID_REKORDU have to be read
        // from there.
        if (naglowki)
            naglowki->SelectRecordPk(&glowa, AppLog::vynValue(&wiersz, QStringLiteral("FK_ZLC_ZNG")), true);
        AppLog::SetBlobDataFromStream(
            n, &tresc,
            {{QStringLiteral("MI"), AppLog::vynValue(&glowa, QStringLiteral("MI"))},
             {QStringLiteral("ID_REKORDU"), AppLog::vynValue(&glowa, QStringLiteral("ID_REKORDU"))}});
    }
    return n;
}
