// SPDX-License-Identifier: GPL-3.0-or-later
// Every registered list whose logic object has an edit form, made in a pane of the main window at
// 1024 x 768, its form opened by the list's own "Edytuj" on its first row (or "Dodaj" where it shows
// none): by the administrator, and by a user holding every right but those that let the row be changed
// (the list's edit right and its object's). Where the object lets such a user read its records, the
// form opens to be read (no save, every editor and command disabled) and no row is written; each window shown has a title of its own (no
// placeholder, not blank) and, on every tab, no caption cut, and no two buttons of one window (an embedded list's
// toolbar is its own) that read the same.
#include "FormaPodgladu.h"
#include "ProgramTestSupport.h"
#include "ZmienioneWiersze.h"
#include "listy/PrzyciskiOkna.h"

#include "uLog.h"
#include "uvynFrame.h"
#include "uxfrEdycja.h"

#include <QMenu>

#include <map>

namespace {

using namespace program;

// What is wrong with a shown window: its title, its captions, and (podglad) anything left to change.
QStringList uwagiOkna(QWidget &okno, bool podglad)
{
    QStringList uwagi = uwagiKazdejStrony(okno);
    if (!podglad)
        return uwagi;
    return uwagi << vyn::test::uwagiPodgladu(&okno);
}

// The catalogue's codes without those that hold the given ones (a code and every code below it).
QString bez(const QStringList &wszystkie, const QStringList &zabrane)
{
    QStringList zostaja;
    for (const QString &kod : wszystkie) {
        bool zabrany = false;
        for (const QString &z : zabrane)
            zabrany = zabrany || kod == z || kod.startsWith(z + u'_');
        if (!zabrany)
            zostaja << kod;
    }
    return zostaja.join(u',');
}

class FormularzeList : public Program
{
protected:
    // Presses the list's button with each window it opens checked and closed; the windows' notes.
    QStringList nacisnijIZbadaj(TxfmListaBazowa &lista, QToolButton *przycisk, bool podglad, int n)
    {
        QStringList uwagi;
        int okien = 0;
        {
            DialogAnswers odpowiedzi;
            odpowiedzi.then([&](QWidget *okno) {
                ++okien;
                okno->resize(okno->size().boundedTo(QSize(1024, 768)));
                QCoreApplication::processEvents();
                uwagi << uwagiOkna(*okno, podglad);
                if (qEnvironmentVariableIsSet("TARVO_FORMY"))
                    std::cout << n << " " << okno->metaObject()->className() << " [" << qPrintable(tytulOkna(*okno))
                              << "] " << okno->width() << "x" << okno->height() << (podglad ? " read" : "")
                              << std::endl;
                if (podglad)
                    zdjecie(okno, QStringLiteral("podglad_%1").arg(n));
                // Esc twice: the first press moves to the close button, the second closes.
                for (int i = 0; i < 2 && okno->isVisible(); ++i)
                    static_cast<QDialog *>(okno)->reject();
            });
            przycisk->click();
            QCoreApplication::processEvents();
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != okno.get() && w->isVisible() && !qobject_cast<QMenu *>(w) && w->isWindow()
                && w->windowType() != Qt::ToolTip)
                w->close();
        if (podglad && okien == 0)
            uwagi << QStringLiteral("no window");
        Q_UNUSED(lista);
        return uwagi;
    }
};

// The boxes a list's form shows besides those of its list, by the list's number. Whether "Edytuj" or
// "Dodaj" is pressed, and so which box comes, may hang on the rows earlier tests left: those need not
// come.
std::vector<ZnanyKomunikat> znaneFormularzom(int n)
{
    using vyn::rtl::MessageAnswer;
    static const std::map<int, std::vector<ZnanyKomunikat>> kZnane{
        {IDX("MI_KNT"),
         {{QStringLiteral("Nie można edytować tego kontrahenta!"), "the first contractor is the own company"}}},
        {IDX("MI_FNN"),
         {{QStringLiteral("Wybierz odpowiedni rejestr!"), "with no operation a new one asks for its register first",
           MessageAnswer::Ok, false}}},
        {IDX("MI_SPR"),
         {{QStringLiteral("Nie można edytować tego rekordu!"), "the first sales document is no longer editable",
           MessageAnswer::Ok, false}}},
        {IDX("MI_ZPR"),
         {{QStringLiteral("Nie można edytować zatwierdzonego zlecenia produkcyjnego."),
           "an approved production order an earlier test left", MessageAnswer::Ok, false}}},
        {IDX("MI_EML"),
         {{QStringLiteral("Wiadomość nie została wysłana. Czy chcesz zapisać wiadomość?"),
           "the cancelling user keeps no draft", MessageAnswer::No, false}}},
    };
    std::vector<ZnanyKomunikat> znane = znaneListy(n);
    if (const auto z = kZnane.find(n); z != kZnane.end())
        znane.insert(znane.end(), z->second.begin(), z->second.end());
    return znane;
}

bool dostepny(const QToolButton *b)
{
    return b && !b->isHidden() && b->isEnabled() && b->isVisible();
}

TEST_F(FormularzeList, FormularzListyDoOdczytuIPodpisany)
{
    TfrMain &glowne = pokazane();
    glowne.resize(1024, 768);
    QCoreApplication::processEvents();
    QWidget *rodzic = glowne.cxPageControl1;
    const QStringList wszystkie =
        wartoscZBazy(QStringLiteral("SELECT LIST(KOD, ',') FROM UPRAWNIENIA")).toString().split(u',');
    const QString pelne = wszystkie.join(u',');
    QStringList bledy;
    const auto komunikatyListy = [&](int n, const std::vector<ZnanyKomunikat> &znane) {
        for (const QString &b : bledyKomunikatow(znane, true))
            bledy << QStringLiteral("[%1] %2").arg(n).arg(b);
    };
    int formularzy = 0, podgladow = 0;
    for (int n = 0; n < TAppInterface::Size(); ++n) {
        if (!AppIF->ListFrames.Exs(n))
            continue;
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = pelne;
        TAppMapa p;
        p[QStringLiteral("_@MAIN_INDEX")] = QString::number(n);
        auto holder = std::make_unique<QWidget>(rodzic);
        holder->resize(rodzic->contentsRect().size());
        holder->show();
        TvynFrame *ramka = AppIF->ListFrames.Val(n)(n, n, &p, holder.get());
        QCoreApplication::processEvents();
        auto *lista = qobject_cast<TxfmListaBazowa *>(ramka);
        if (!lista || !lista->LogicObject || !AppIF->Edits.Exs(lista->LogicObject->Identyfikator())) {
            komunikatyListy(n, znaneListy(n));
            continue;
        }
        lista->resize(holder->size());
        QCoreApplication::processEvents();
        const QString klasa = QString::fromLatin1(lista->metaObject()->className());
        const bool wiersze = lista->SaRekordy() && lista->BiezaceId() > 0;
        QToolButton *przycisk = wiersze && dostepny(lista->sbEdytuj) ? lista->sbEdytuj
            : dostepny(lista->sbDodaj)                               ? lista->sbDodaj
                                                                     : nullptr;
        if (!przycisk) {
            komunikatyListy(n, znaneListy(n));
            continue;
        }
        ++formularzy;
        const std::vector<ZnanyKomunikat> znane = znaneFormularzom(n);
        nazwijPytania(znane);
        for (const QString &u : nacisnijIZbadaj(*lista, przycisk, false, n))
            bledy << QStringLiteral("%1 [%2] %3: %4").arg(klasa).arg(n).arg(przycisk->objectName(), u);
        // The same row as a user who may read it but not change it.
        if (przycisk == lista->sbEdytuj && lista->BiezaceId() > 0) {
            const QString id = QString::number(lista->BiezaceId());
            QStringList zabrane{AppLog::vynValue(lista->Params, QStringLiteral("_@UR_UPDATE"))};
            // The right the row asks may follow the rights held (one's own profile): taken until none is left.
            for (int i = 0; i < 3 && lista->LogicObject->MaPrawo(TLog::Polecenie::Edytuj, id); ++i) {
                const QString kod = lista->LogicObject->KodPrawa(TLog::Polecenie::Edytuj, id, nullptr);
                if (kod == TLog::BezPrawa || kod.isEmpty() || zabrane.contains(kod))
                    break;
                zabrane << kod;
                AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = bez(wszystkie, zabrane);
            }
            zabrane.removeAll(QString());
            AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = bez(wszystkie, zabrane);
            // Read-only where the object gives its records to be read without the right to change them.
            const bool tylkoOdczyt = lista->LogicObject->TylkoDoPodgladu(lista->BiezaceId());
            if (tylkoOdczyt && dostepny(lista->sbEdytuj)) {
                ++podgladow;
                const qint64 przed = zmienioneWiersze();
                for (const QString &u : nacisnijIZbadaj(*lista, lista->sbEdytuj, true, n))
                    bledy << QStringLiteral("%1 [%2] read-only: %3").arg(klasa).arg(n).arg(u);
                if (zmienioneWiersze() != przed)
                    bledy << QStringLiteral("%1 [%2] read-only: rows written").arg(klasa).arg(n);
            }
        }
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = pelne;
        holder.reset();
        QCoreApplication::processEvents();
        komunikatyListy(n, znane);
    }
    std::cout << "forms " << formularzy << ", read-only " << podgladow << std::endl;
    EXPECT_GT(formularzy, 70);
    EXPECT_GE(podgladow, 1);
    EXPECT_EQ(bledy.join(u'\n'), QString());
}

}   // namespace
