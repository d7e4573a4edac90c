// SPDX-License-Identifier: GPL-3.0-or-later
// Every registered list frame, list window, edit form (for a new record), dialog and free form of
// every plug-in opened on the database made by the db/ scripts by an administrator holding every
// right of the catalogue, each modal window closed as a cancelling user closes it: it shows no box but
// those the table below names and those of a window opened without its caller, and no ERROR line is
// written by the data module.
#include "ProgramTestSupport.h"

#include "uvynFrame.h"

#include <QMenu>

#include <map>

namespace {

using namespace program;
using vyn::rtl::MessageAnswer;

// The boxes a registered function shows, by its name.
const std::map<QString, std::vector<ZnanyKomunikat>> kKomunikatyFunkcji{
    {QStringLiteral("ListWindows[24]"),
     {{QStringLiteral("Czy na pewno anulować wszystkie zmiany?"), "the cancelling user drops the new row",
       MessageAnswer::Yes}}},
    {QStringLiteral("ListWindows[25]"),
     {{QStringLiteral("Czy na pewno anulować wszystkie zmiany?"), "the cancelling user drops the new row",
       MessageAnswer::Yes}}},
    {QStringLiteral("Edits[160]"),
     {{QStringLiteral("Nie zdefiniowano produktów dla wybranej grupy produkcyjnej!"),
       "a first-start database has no products in a production group"}}},
    {QStringLiteral("Edits[417]"),
     {{QStringLiteral("Czy chcesz zamknąć kreator ?"), "the cancelling user closes the wizard", MessageAnswer::Yes}}},
};

// The boxes the registered function of that name ("ListFrames[12]") shows.
std::vector<ZnanyKomunikat> znaneFunkcji(const QString &nazwa)
{
    if (const auto z = kKomunikatyFunkcji.find(nazwa); z != kKomunikatyFunkcji.end())
        return z->second;
    if (nazwa.startsWith(u"ListFrames["))
        return znaneListy(nazwa.section(u'[', 1).chopped(1).toInt());
    return {};
}

class Formularze : public Program
{
protected:
    // Opens one registered function; the boxes it showed that its table does not name and the data
    // module's ERROR lines it caused, named after it.
    void otworz(const QString &nazwa, const std::function<void()> &otwarcie)
    {
        const std::vector<ZnanyKomunikat> znane = znaneFunkcji(nazwa);
        nazwijPytania(znane);
        const qsizetype linii = log().size();
        IF->Log->Info(QStringLiteral("[formularze] ") + nazwa);
        {
            DialogAnswers odpowiedzi;   // no step: every modal window shown, then cancelled
            otwarcie();
            QCoreApplication::processEvents();
        }
        // Modeless windows it left go too.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != okno.get() && w->isVisible() && !qobject_cast<QMenu *>(w) && w->isWindow()
                && w->windowType() != Qt::ToolTip)
                w->close();
        ++otwarte;
        for (const QString &b : bledyKomunikatow(znane, true))
            bledy << nazwa + QStringLiteral(": ") + b;
        for (const QString &linia : log().mid(linii))
            if (linia.contains(QStringLiteral("| ERROR |")) && linia.contains(QStringLiteral("[AppDM]")))
                bledy << nazwa + QStringLiteral(": ") + linia;
    }

    QStringList bledy;
    int otwarte = 0;
};

TEST_F(Formularze, KazdyZarejestrowanyBezBleduBazy)
{
    TfrMain &glowne = pokazane();
    QWidget *rodzic = glowne.cxPageControl1;
    for (int n = 0; n < TAppInterface::Size(); ++n) {
        if (AppIF->ListFrames.Exs(n))
            otworz(QStringLiteral("ListFrames[%1]").arg(n), [&] {
                TAppMapa p;
                auto holder = std::make_unique<QWidget>(rodzic);
                holder->resize(800, 600);
                holder->show();
                AppIF->fmLista(n, n, n, &p, holder.get());
                QCoreApplication::processEvents();
            });
        if (AppIF->ListWindows.Exs(n))
            otworz(QStringLiteral("ListWindows[%1]").arg(n), [&] {
                TAppMapa p;
                AppIF->fmLista(n, false, n, n, &p, &glowne);
            });
        if (AppIF->Edits.Exs(n))
            otworz(QStringLiteral("Edits[%1]").arg(n), [&] {
                TAppMapa p, w;
                AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), &p, &w, &glowne);
            });
    }
    for (int n = 0; n < TAppInterface::iDLG_SIZE; ++n)
        if (AppIF->Dialogs.Exs(n))
            otworz(QStringLiteral("Dialogs[%1]").arg(n), [&] {
                TAppMapa p, w;
                AppIF->Dialog(n, &w, &p, &glowne);
            });
    for (int n = 0; n < TAppInterface::iFREEFORM_SIZE; ++n)
        if (AppIF->FreeForms.Exs(n))
            otworz(QStringLiteral("FreeForms[%1]").arg(n), [&] {
                TAppMapa p;
                AppIF->FreeForms.Val(n)(n, &glowne, &p);
            });
    EXPECT_GT(otwarte, 200);
    EXPECT_EQ(bledy.join(u'\n'), QString());
}

}   // namespace
