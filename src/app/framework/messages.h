#pragma once

#include <QString>
#include <functional>

namespace orvane {

// Every message box and question of the program goes through here, so that
// tests can read the exact texts and answer questions without a modal loop.
enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString text;
    QString caption;
    MsgIcon icon = MsgIcon::Information;
    MsgButtons buttons = MsgButtons::Ok;
};

// The application title used as caption where a box has none of its own.
inline const QString kAppTitle = QStringLiteral("Orvane");
inline const QString kInformation = QStringLiteral("Information");

class Messages {
public:
    using Handler = std::function<MsgAnswer(const Message &)>;

    // A message box with the given caption (default "Information") and icon.
    static void info(const QString &text, const QString &caption = kInformation,
                     MsgIcon icon = MsgIcon::Information);
    // A box with only an OK button and the application title as caption,
    // used for database failure texts.
    static void failure(const QString &text);
    // A question; returns the button pressed.
    static MsgAnswer ask(const QString &text, const QString &caption = kInformation,
                         MsgButtons buttons = MsgButtons::YesNo,
                         MsgIcon icon = MsgIcon::Question);
    static MsgAnswer show(const Message &message);
    static void beep();

    // Tests install a handler that records messages and answers questions.
    static void setHandler(Handler handler);
    static void resetHandler();
};

// The one place that ends the program.
class Program {
public:
    using EndHandler = std::function<void(int)>;
    // Ends the program at once: no window's unload handler runs. Returns only
    // when a test has installed its own handler, so callers return after it.
    static void end(int code = 0);
    static void setEndHandler(EndHandler handler);
    static void resetEndHandler();
};

} // namespace orvane
