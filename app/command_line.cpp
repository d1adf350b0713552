#include "app/command_line.h"

#include <algorithm>

namespace nefelio::app {
namespace {

constexpr std::string_view kUsage =
    "Uso: nefelio [OPCIÓN]...\n"
    "Abre Nefelio, un pronosticador de tiempo para aficionados: elija la nube, la\n"
    "mitad del mapa y el viento, y Nefelio le da un pronóstico para las próximas\n"
    "12 a 36 horas.\n"
    "\n"
    "      --help     muestra esta ayuda y termina\n"
    "      --version  muestra la versión y termina\n"
    "\n"
    "Admite también las opciones de Qt, como «-platform NOMBRE» o\n"
    "«-display PANTALLA».\n"
    "El botón de limpiar la pantalla toca «llamadat.wav» de la carpeta actual o,\n"
    "si falta, el aviso del escritorio.\n"
    "\n"
    "Estado de salida: 0 si todo va bien, 1 si no hay ninguna pantalla gráfica\n"
    "disponible, 2 si la línea de órdenes no es válida.\n"
    "\n"
    "Más información en la página de manual: «man nefelio».\n";

constexpr std::string_view kHint = "Pruebe «nefelio --help» para más información.\n";

// How one of the toolkit's options takes its value: none; the next word; after an
// equals sign in the same word; or either of the last two.
enum class Value { None, Next, Joined, NextOrJoined };

struct ToolkitOption {
    std::string_view name;  // without its leading dash
    Value value;
};

// The options Qt reads from the command line of every program (its core, its GUI and
// widget modules, and its X11 plugin), with the value each takes the way Qt takes it,
// so that this reading and Qt's agree on which word is an option.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"reverse", Value::None},
    {"session", Value::Next},
    {"testability", Value::None},
    {"qmljsdebugger", Value::Joined},
    {"style", Value::NextOrJoined},
    {"stylesheet", Value::NextOrJoined},
    {"widgetcount", Value::None},
    // On X11.
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"icon", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
};

const ToolkitOption* findToolkitOption(std::string_view name) {
    const auto* const found = std::find_if(std::begin(kToolkitOptions), std::end(kToolkitOptions),
                                           [&](const ToolkitOption& o) { return o.name == name; });
    return found == std::end(kToolkitOptions) ? nullptr : found;
}

CommandLineAnswer printed(std::string_view text) {
    return {std::string(text), {}, 0};
}

// A refusal: one line that says what is wrong, then where to learn more.
CommandLineAnswer refused(std::string_view problem) {
    std::string message = "nefelio: ";
    message += problem;
    message += '\n';
    message += kHint;
    return {{}, std::move(message), kUsageErrorStatus};
}

std::string quoted(std::string_view word) {
    return "«" + std::string(word) + "»";
}

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments) {
    CommandLine result;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        if (operandsOnly || word.size() < 2 || word.front() != '-') {
            result.answer = refused("argumento de más: " + quoted(word));
            return result;
        }
        if (word == "--") {
            operandsOnly = true;
            continue;
        }
        if (word == "--help") {
            result.answer = printed(kUsage);
            return result;
        }
        if (word == "--version") {
            result.answer = printed("Nefelio " NEFELIO_VERSION "\n");
            return result;
        }
        // Qt reads its options with one dash or two.
        std::string_view name = word.substr(word.starts_with("--") ? 2 : 1);
        std::optional<std::string_view> value;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const ToolkitOption* const option = findToolkitOption(name);
        const bool joinedAllowed = option != nullptr && (option->value == Value::Joined ||
                                                         option->value == Value::NextOrJoined);
        const bool nextAllowed = option != nullptr && (option->value == Value::Next ||
                                                       option->value == Value::NextOrJoined);
        if (option == nullptr || (value && !joinedAllowed) ||
            (!value && option->value == Value::Joined)) {
            result.answer = refused("opción no reconocida: " + quoted(word));
            return result;
        }
        if (!value && nextAllowed) {
            if (i + 1 == arguments.size()) {
                result.answer = refused("la opción " + quoted(word) + " necesita un valor");
                return result;
            }
            value = arguments[++i];
        }
        if (name == "platform") {
            result.platform = *value;
        } else if (name == "display") {
            result.display = *value;
        }
    }
    return result;
}

}  // namespace nefelio::app
