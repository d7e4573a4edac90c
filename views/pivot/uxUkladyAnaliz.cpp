// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxUkladyAnaliz.h"

#include "IniFile.h"
#include "Identifiers.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uCatSloty.h"
#include "uLog.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmTreeWspolne.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>
#include <QToolButton>

namespace {


void kom(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

// An empty string stands for no logged-in user. The callers use it both as an owner condition and
// as a part of the carrier file's name.
QString uzytkownikUkladyAnaliz()
{
    return AppData ? AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID")) : QString();
}

// Table, view and log of the layouts sit under one index, MI_ZLC, in three registries of AppIF.
// The three accessors return null without an application interface, and the callers test for that
// before use.
TvynTable *tabela()
{
    return AppIF ? AppIF->Tables.Val(IDX("MI_ZLC")) : nullptr;
}

TvynView *widok()
{
    return AppIF ? AppIF->Views.Val(IDX("MI_ZLC")) : nullptr;
}

TLog *logika()
{
    return AppIF ? AppIF->Logs.Val(IDX("MI_ZLC")) : nullptr;
}

void rowne(TvynConditions &warunki, const QString &pole, const QString &wartosc)
{
    warunki.insert({pole, TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false)});
}

// The conditions of an analysis' layouts: record 1 of the key, no product photos, the key's columns.
TvynConditions warunkiAnalizy(const TxUkladyAnalizKlucz &k)
{
    // The result is a base set: callers add the owner, STATUS or NAJNOWSZY to it before they
    // query.
    TvynConditions w;
    rowne(w, QStringLiteral("ID_REKORDU"), AppLog::kJeden);
    rowne(w, QStringLiteral("MI"), k.Mi);
    rowne(w, QStringLiteral("ZDJECIE_ASORTYMENTU"), QStringLiteral("0"));
    for (const auto &[pole, wartosc] : k.Dodatkowe)
        rowne(w, pole, wartosc);
    return w;
}

// QSaveFile writes to a temporary file and commit() renames it over the target, so a failed write
// leaves no half-written layout to be restored. commit() also reports an earlier write error,
// which is why its result is the function's result.
bool zapiszTekst(const QString &plik, const QString &tekst)
{
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(tekst.toUtf8());
    return f.commit();
}

}   // namespace

// The key is passed as a function and called anew by each operation, so it follows the frame's
// current state instead of the state at construction. The frame is the QObject parent of this
// helper and of both menus. The title label is kept as a plain pointer and must outlive the
// helper.
TxUkladyAnaliz::TxUkladyAnaliz(QWidget *frame, QLabel *title, std::function<TxUkladyAnalizKlucz()> klucz)
    : QObject(frame),
      m_frame(frame),
      m_title(title),
      m_klucz(std::move(klucz))
{
    pmWidok = new QMenu(frame);
    pmWidok->setObjectName(QStringLiteral("pmWidok"));
    pmWidok->setStyle(TAppPainter::StylMenu());
    // Each row ties a public action pointer to its object name, caption and command, so a new menu
    // item needs one row here and a member in the class. The captions are UTF-8, the object names
    // plain Latin-1.
    const struct
    {
        QAction *TxUkladyAnaliz::*cel;
        const char *nazwa;
        const char *tytul;
        void (TxUkladyAnaliz::*polecenie)();
    } pozycje[] = {
        {&TxUkladyAnaliz::miListaUkladow, "miListaUkladow", "Lista układów", &TxUkladyAnaliz::ListaSchematow},
        {&TxUkladyAnaliz::miEdytujDefinicjeUkladu, "miEdytujDefinicjeUkladu", "Edytuj definicję układu",
         &TxUkladyAnaliz::EdytujDefinicjeUkladu},
        {&TxUkladyAnaliz::miZapiszUklad2, "miZapiszUklad2", "Zapisz układ", &TxUkladyAnaliz::ZapiszUklad},
        {&TxUkladyAnaliz::miZapiszUkladJako, "miZapiszUkladJako", "Zapisz układ jako...",
         &TxUkladyAnaliz::ZapiszUkladJako},
        {&TxUkladyAnaliz::miFiltrowanie, "miFiltrowanie", "Filtry", nullptr},
    };
    for (const auto &p : pozycje) {
        QAction *a = pmWidok->addAction(QString::fromUtf8(p.tytul));
        a->setObjectName(QString::fromLatin1(p.nazwa));
        // The command is copied into the lambda because the table is local to the constructor. A
        // row without a command gives an action that is created hidden and without a handler,
        // reachable through its public pointer.
        if (p.polecenie)
            connect(a, &QAction::triggered, this, [this, polecenie = p.polecenie] { (this->*polecenie)(); });
        else
            a->setVisible(false);
        this->*p.cel = a;
    }
    apmUklady = new QMenu(frame);
    apmUklady->setObjectName(QStringLiteral("apmUklady"));
    apmUklady->setStyle(TAppPainter::StylMenu());
    // The action's data carries the layout's id. Data that is not a number becomes 0, for which
    // WczytajUklad loads nothing.
    connect(apmUklady, &QMenu::triggered, this, [this](QAction *a) { WczytajUklad(a->data().toInt()); });
}

TxUkladyAnaliz::~TxUkladyAnaliz() = default;

// MenuButtonPopup splits the button: the arrow opens pmWidok by itself, while a click on the body
// reaches UkladyMenu through the signal.
void TxUkladyAnaliz::podepnij(QToolButton *sbUklad)
{
    sbUklad->setMenu(pmWidok);
    sbUklad->setPopupMode(QToolButton::MenuButtonPopup);
    connect(sbUklad, &QToolButton::clicked, this, [this] { UkladyMenu(); });
}

// With an offset of 1000 and mainIndex 25 the key's Mi is 1025. For user 7, marker pv and masterMi
// 3 the file name starts with user_7_pv25_3, followed by the extension. A constant or index that
// is not a number counts as 0 in the sum.
TxUkladyAnalizKlucz TxUkladyAnaliz::KluczAnalizy(const QString &marker, const QString &mainIndex,
                                                 const QString &masterMi)
{
    const auto stala = [](const char *nazwa) {
        return AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QString::fromLatin1(nazwa)) : QString();
    };
    TxUkladyAnalizKlucz k;
    k.Mi = QString::number(stala("MAIN_INDEX_PIVOT_OFFSET").toInt() + mainIndex.toInt());
    k.Plik = QStringLiteral("user_") + uzytkownikUkladyAnaliz() + u'_' + marker + mainIndex + u'_' + masterMi
        + stala("ROZSZERZENIE_PLIKOW_USTAWIEN");
    return k;
}

QString TxUkladyAnaliz::folder() const
{
    return AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QStringLiteral("KATALOG_TYMCZASOWY_ANALIZY")) : QString();
}

// The folder and the name are joined without a separator, so the folder constant has to end with
// one.
QString TxUkladyAnaliz::NazwaPlikuUkladu() const
{
    return folder() + m_klucz().Plik;
}

// Accepts an existing folder or makes the missing one. mkdir creates a single level, so the parent
// folder must already exist. An empty path is refused, and on failure the user gets the message
// here, so callers just return.
bool TxUkladyAnaliz::utworzFolder(const QString &katalog, const char *operacja) const
{
    if (!katalog.isEmpty() && (QDir(katalog).exists() || QDir().mkdir(katalog)))
        return true;
    kom(QStringLiteral("Nie można ") + QString::fromLatin1(operacja)
        + QStringLiteral(" układu, ponieważ nie udało się utworzyć katalogu tymczasowego ") + katalog + u'.');
    return false;
}

// The caller owns the returned file and has to remove it after use, as ZapiszUklad and
// ZapiszUkladJako do. Without a named settings file nothing is stored, and an empty result then
// stops the whole save.
QString TxUkladyAnaliz::Zapamietaj()
{
    if (!AppDM || !AppDM->iniUstawienia || AppDM->iniUstawienia->fileName().isEmpty())
        return QString();
    const QString plik = NazwaPlikuUkladu();
    if (!utworzFolder(QFileInfo(plik).path(), "zapisać"))
        return QString();
    if (!ZapiszWidok || !ZapiszWidok(plik))
        return QString();
    return plik;
}

// Reads the file that Zapamietaj writes for the same key. It does not touch IdUkladu or the title,
// unlike WczytajUklad.
void TxUkladyAnaliz::Przywroc()
{
    if (!AppDM || !AppDM->iniUstawienia || AppDM->iniUstawienia->fileName().isEmpty() || !PrzywrocWidok)
        return;
    try {
        PrzywrocWidok(NazwaPlikuUkladu());
    } catch (...) {}
}

// The key decides whose layouts are offered: with MenuWszystkich the rows marked NAJNOWSZY of all
// owners, otherwise the rows of the logged-in user whether marked or not. A pick arrives through
// the triggered signal connected in the constructor.
void TxUkladyAnaliz::UkladyMenu()
{
    const TxUkladyAnalizKlucz k = m_klucz();
    TvynConditions w = warunkiAnalizy(k);
    if (k.MenuWszystkich)
        rowne(w, QStringLiteral("NAJNOWSZY"), AppLog::kJeden);
    else
        rowne(w, QStringLiteral("FK_ZLC_UZT_WLASCICIEL"), uzytkownikUkladyAnaliz());
    if (TAppPainter::FillPopupMenu(apmUklady, widok(), QStringLiteral("KOD"), QStringLiteral("ID"), &w, true) < 0) {
        kom(QStringLiteral("Nie zdefiniowano żadnego układu."));
        return;
    }
    apmUklady->popup(QCursor::pos());
}

// Opens the list narrowed to the same key as the menu. The key's further columns go in last and
// replace a fixed parameter of the same name. A result of 0 or less means that nothing was picked
// and the current layout stays.
void TxUkladyAnaliz::ListaSchematow()
{
    if (!AppIF)
        return;
    const TxUkladyAnalizKlucz k = m_klucz();
    TAppMapa p{{QStringLiteral("MI"), k.Mi},
               {QStringLiteral("_@FK_FIELD"), QStringLiteral("ID_REKORDU")},
               {QStringLiteral("_@FK_VALUE"), AppLog::kJeden},
               {QStringLiteral("_@SIZE"), QStringLiteral("M")},
               {QStringLiteral("ANALIZY_UKLADY"), AppLog::kJeden}};
    for (const auto &[pole, wartosc] : k.Dodatkowe)
        p[pole] = wartosc;
    const int zlc = IDX("MI_ZLC");
    const int id = AppIF->fmLista(zlc, true, zlc, zlc, &p, m_frame);
    if (id > 0)
        WczytajUklad(id);
}

// Copies the row's PLIK_INI text into a carrier file, lets the frame restore from it and deletes
// the file again. For the layout that is already current, or an id below 1, this part is skipped
// and just the title and the PoWczytaniu hook run.
void TxUkladyAnaliz::WczytajUklad(int id)
{
    if (id > 0 && id != IdUkladu) {
        const QString katalog = folder();
        if (!utworzFolder(katalog, "wczytać"))
            return;
        TvynRecord wiersz;
        TvynTable *t = tabela();
        if (t && t->SelectRecordPk(&wiersz, QString::number(id), true) > 0) {
            // Only the name part of the stored file name: nothing is written outside the folder.
            const QString nazwa = QFileInfo(AppLog::vynValue(&wiersz, QStringLiteral("NAZWA_PLIKU"))).fileName();
            // A row without a stored file name borrows the name from the key, so the carrier file
            // has a usable name in either case.
            const QString plik =
                QDir(katalog).filePath(nazwa.isEmpty() ? QFileInfo(NazwaPlikuUkladu()).fileName() : nazwa);
            if (zapiszTekst(plik, AppLog::vynValue(&wiersz, QStringLiteral("PLIK_INI")))) {
                try {
                    // The id becomes current after the frame reports success. A refusal or an
                    // exception leaves the previous id, so a later save does not go to a layout
                    // that was never shown.
                    if (PrzywrocWidok && PrzywrocWidok(plik))
                        IdUkladu = id;
                } catch (...) {}
                // Sits after the try block so that the carrier file also goes when the restore
                // fails or throws.
                usun(plik);
            }
        }
    }
    AktualizujTytul(id);
    if (PoWczytaniu)
        PoWczytaniu();
}

// Looks for a default, a row with STATUS and NAJNOWSZY set, first among the user's own layouts.
// Another owner's default is tried just when the key allows it with DomyslnyInnych. With no hit
// the frame keeps the arrangement it has.
void TxUkladyAnaliz::WczytajUkladDomyslny()
{
    TvynView *v = widok();
    if (!v)
        return;
    const TxUkladyAnalizKlucz k = m_klucz();
    TvynConditions w = warunkiAnalizy(k);
    rowne(w, QStringLiteral("STATUS"), AppLog::kJeden);
    rowne(w, QStringLiteral("NAJNOWSZY"), AppLog::kJeden);
    // The copy is taken before the owner condition is added, so w stays free of an owner for the
    // second query.
    TvynConditions wlasne = w;
    rowne(wlasne, QStringLiteral("FK_ZLC_UZT_WLASCICIEL"), uzytkownikUkladyAnaliz());
    int id = v->SelectPkValue(v->MakeWhere(&wlasne, QString()));
    if (id < 1 && k.DomyslnyInnych)
        id = v->SelectPkValue(v->MakeWhere(&w, QString()));
    if (id > 0)
        WczytajUklad(id);
}

bool TxUkladyAnaliz::istnieje(int id) const
{
    TvynRecord wiersz;
    TvynTable *t = tabela();
    return t && t->SelectRecordPk(&wiersz, QString::number(id), true) > 0;
}

void TxUkladyAnaliz::EdytujDefinicjeUkladu()
{
    if (IdUkladu < 1) {
        kom(QStringLiteral("Nie wczytano układu."));
        return;
    }
    // The row is looked up again because another user may have deleted it since it was loaded.
    if (!istnieje(IdUkladu)) {
        kom(QStringLiteral("Wybrany układ nie istnieje lub został usunięty."));
        return;
    }
    TLog *l = logika();
    if (!l)
        return;
    TAppMapa wartosci;
    TAppMapa p{{QStringLiteral("ANALIZY_UKLADY"), AppLog::kJeden}};
    // The edit may have changed the layout's name, so the title is read again from the row.
    if (l->Edytuj(IdUkladu, &p, &wartosci, m_frame) > 0)
        AktualizujTytul(IdUkladu);
}

// Overwrites the text of the current layout's row with the frame's present arrangement. Without a
// current layout it turns into "save as". The row is fetched first, since both its existence and
// its owner decide whether the save may go on.
void TxUkladyAnaliz::ZapiszUklad()
{
    if (IdUkladu < 1) {
        ZapiszUkladJako();
        return;
    }
    TvynRecord wiersz;
    TvynTable *t = tabela();
    if (!t || t->SelectRecordPk(&wiersz, QString::number(IdUkladu), true) <= 0) {
        kom(QStringLiteral("Wybrany układ nie istnieje lub został usunięty."));
        return;
    }
    // A service user may overwrite anyone's layout. For others the owner must equal the logged-in
    // id: user 7 is refused on a row of user 5. A row without an owner counts as owned by 0.
    if (!vyn::views::tree::uzytkownikSerwisowy()) {
        QString wlasciciel = AppLog::vynValue(&wiersz, QStringLiteral("FK_ZLC_UZT_WLASCICIEL"));
        if (wlasciciel.isEmpty())
            wlasciciel = QStringLiteral("0");
        if (wlasciciel != uzytkownikUkladyAnaliz()) {
            kom(QStringLiteral("Nie można zmienić układu, ponieważ zalogowany użytkownik nie jest jego właścicielem."));
            return;
        }
    }
    const QString plik = Zapamietaj();
    if (plik.isEmpty())
        return;
    if (TLog *l = logika()) {
        TAppMapa p{{QStringLiteral("FILE_PATH"), plik}, {QStringLiteral("PLIK_INI"), AppLog::kJeden}};
        l->Operacja(sloty::zlc::kZmienPlikZalacznika, &p, m_frame, IdUkladu, nullptr);
    }
    usun(plik);
}

// The arrangement is written to the carrier file first, and the dialog of the new row gets its
// path as _FILE_NAME. The file must therefore exist until Dodaj returns and is removed after it,
// whether the user confirmed or cancelled.
void TxUkladyAnaliz::ZapiszUkladJako()
{
    const QString plik = Zapamietaj();
    if (plik.isEmpty())
        return;
    const TxUkladyAnalizKlucz k = m_klucz();
    TAppMapa p{{QStringLiteral("MI"), k.Mi},
               {QStringLiteral("ID_REKORDU"), AppLog::kJeden},
               {QStringLiteral("_FILE_NAME"), plik},
               {QStringLiteral("ANALIZY_UKLADY"), AppLog::kJeden},
               {QStringLiteral("NOWY_UKLAD"), AppLog::kJeden},
               {QStringLiteral("PLIK_INI"), AppLog::kJeden}};
    for (const auto &[pole, wartosc] : k.Dodatkowe)
        p[pole] = wartosc;
    if (TLog *l = logika()) {
        TAppMapa wartosci;
        IdUkladu = l->Dodaj(&p, &wartosci, m_frame);
        if (IdUkladu > 0)
            UkladWTytule(kod(IdUkladu));
    }
    usun(plik);
}

// Stays empty when there is no table, which AktualizujTytul takes as "leave the title alone".
QString TxUkladyAnaliz::kod(int id) const
{
    QString k;
    if (TvynTable *t = tabela())
        t->SelectFieldPk(k, QStringLiteral("KOD"), QString::number(id));
    return k;
}

void TxUkladyAnaliz::AktualizujTytul(int id)
{
    const QString nazwa = kod(id);
    if (!nazwa.isEmpty())
        UkladWTytule(nazwa);
}

// Replaces an earlier layout name instead of adding a second one: "Analiza [ A ]" with the name B
// is cut to "Analiza " and becomes "Analiza [ B ]".
void TxUkladyAnaliz::UkladWTytule(const QString &name)
{
    m_title->setText(TytulBezUkladu() + QStringLiteral("[ ") + name + QStringLiteral(" ]"));
}

QString TxUkladyAnaliz::TytulBezUkladu() const
{
    const QString t = m_title->text();
    const qsizetype at = t.lastIndexOf(u'[');
    return at < 0 ? t : t.left(at);
}

void TxUkladyAnaliz::usun(const QString &file) const
{
    QFile::remove(file);
}
