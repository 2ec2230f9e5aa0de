/*
 * Drives the pickers and the clipboard against Qt's own widgets. A pick is started without waiting
 * for it, which leaves the test free to fill in the modal dialog and only then wait for the
 * result. Names are typed relative to the folder that the dialog starts in, so the path that comes
 * back also tells where it started.
 */
#include "platform/shell/Pickers.h"

#include "platform/gui/Clipboard.h"
#include "tests/app/ProbePages.h"
#include "tests/app/TestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>

namespace Orvinel::SolvaneApp::Testing {

namespace {

using Platform::Pickers;

QFileDialog& OpenDialog()
{
    // The dialog may open only after the pick has returned, hence the polling. The static cast
    // below relies on the type checked here.
    if (!Eventually([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }))
        throw Exception("No dialog was opened.");
    return *static_cast<QFileDialog*>(QApplication::activeModalWidget());
}

void Enter(const QString& name)
{
    QDialog& dialog = OpenDialog();
    // This is the object name inside Qt's own file dialog; a native dialog would have no such
    // child.
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
    dialog.accept();
}

TEST(Pickers, StartInThePicturesAndGiveWhatWasChosen)
{
    const auto photo = MakeFile("Pictures/Trips/photo.JPG");
    const ProbePages pages;
    const TestWindow window;

    // The filter is in lower case and the file ends in ".JPG", so the case of an extension must
    // not matter.
    auto opened = Pickers::Current().PickFileAsync({".jpg"});
    Enter("Trips/photo.JPG");
    EXPECT_EQ(WaitFor(std::move(opened)), photo);

    auto folder = Pickers::Current().PickFolderAsync("Add");
    Enter("Trips");
    EXPECT_EQ(WaitFor(std::move(folder)), photo.Parent());

    auto saved = Pickers::Current().PickSaveFileAsync({{"JPEG", {".jpg"}}}, "lake.jpg");
    // No extension is typed: the expected "copy.jpg" takes it from the chosen type.
    Enter("copy");
    EXPECT_EQ(WaitFor(std::move(saved)), photo.Parent().Parent().File("copy.jpg"));

    auto abandoned = Pickers::Current().PickFolderAsync("Add");
    // Nobody answers this dialog. Closing the application has to end the pick with an empty
    // result.
    window.Application().Close(0);
    EXPECT_FALSE(WaitFor(std::move(abandoned)));
}

TEST(Clipboard, OffersThePictureAndItsTexts)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Platform::Clipboard::Set({.Picture = picture, .Title = "Lake", .Link = QUrl("https://example.org/")});

    EXPECT_EQ(QApplication::clipboard()->image(), picture);
    EXPECT_EQ(QApplication::clipboard()->text(), "Lake\nhttps://example.org/");
}

} // namespace

} // namespace Orvinel::SolvaneApp::Testing
