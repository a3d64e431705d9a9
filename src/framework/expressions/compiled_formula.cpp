#include "framework/expressions/compiled_formula.h"

#include "framework/expressions/formula_text.h"

namespace Morvale::Halcyn::Framework {

CompiledFormula::CompiledFormula(const MathExpression& expression)
    : formula(expression.formula), arguments(expression.arguments) {
    const auto text = FormulaText::FormatInput(formula);
    if (!text)
        Error("Unbalance between comma operators and commas");
    if (!text || formula.empty()) {
        Error("Input format error. Either it's empty or null, or check the console to see more details");
        return;
    }

    Tokens tokens = Tokenise(FormulaText::Substitute(*text, arguments));
    if (!CheckExpression(tokens))
        return;
    while (tokens.size() != 1)
        if (!ReduceOnce(tokens))
            return;
    if (!tokens.front().mathOperator)
        resultSlot = tokens.front().slot;
}

bool CompiledFormula::IsOf(const MathExpression& expression) const {
    return formula == expression.formula && arguments == expression.arguments;
}

std::vector<std::string> CompiledFormula::Errors(float x) const {
    std::vector<std::string> messages = errors;
    if (quotedNumbers.empty())
        return messages;
    std::vector<float> slots(numbers.size());
    Run(slots.data(), x);
    const char* separator = "";
    for (const Token& number : quotedNumbers)
        messages.back() += fmt::format("{}{:.7G}", std::exchange(separator, " "), slots[number.slot]);
    messages.back() += quoteEnding;
    return messages;
}

float CompiledFormula::Evaluate(float x) const {
    constexpr std::size_t slotsOnStack = 32;
    if (numbers.size() > slotsOnStack)
        return Run(std::vector<float>(numbers.size()).data(), x);
    float slots[slotsOnStack];
    return Run(slots, x);
}

float CompiledFormula::Run(float* slots, float x) const {
    std::ranges::copy(numbers, slots);
    for (const std::size_t slot : slotsOfX)
        slots[slot] = x;
    for (const Step& step : steps)
        slots[step.left] = step.apply(slots[step.left], slots[step.right]);
    return resultSlot ? slots[*resultSlot] : 0;
}

CompiledFormula::Tokens CompiledFormula::Tokenise(std::string_view text) {
    Tokens tokens;
    std::string piece;
    int depth = 0; // brackets need not balance
    while (!text.empty()) {
        const FormulaOperator* symbol = FormulaOperator::At(text);
        if (symbol || text.front() == '(' || text.front() == ')')
            AddNumber(tokens, std::exchange(piece, {}));
        else
            piece += text.front();

        if (symbol)
            tokens.push_back({.mathOperator = symbol, .depth = depth});
        depth += (text.front() == '(') - (text.front() == ')');
        text.remove_prefix(symbol ? symbol->symbol.size() : 1);
    }
    AddNumber(tokens, piece);
    return tokens;
}

void CompiledFormula::AddNumber(Tokens& tokens, std::string_view piece) {
    if (piece.empty())
        return;
    const std::optional<float> value = FormulaText::ParseNumber(piece);
    if (piece == "x")
        slotsOfX.push_back(numbers.size());
    else if (!value)
        Error(fmt::format("Could not parse {} to a float", piece));
    tokens.push_back({.slot = numbers.size()});
    numbers.push_back(value.value_or(0));
}

bool CompiledFormula::CheckExpression(Tokens& tokens) {
    const Token* previous = nullptr;
    for (Token& token : tokens) {
        const bool afterNumber = previous && !previous->mathOperator;
        if (!token.mathOperator) {
            if (afterNumber)
                return Error("Could not parse expression, invalid numeric sequence: ", {*previous, token});
        } else if (!afterNumber && token.mathOperator->symbol == "-") {
            token.mathOperator = FormulaOperator::At("_");
        } else if (!afterNumber && previous && !token.mathOperator->unary) {
            return Error(fmt::format("Could not parse expression, invalid operator sequence: {} {}",
                                     previous->mathOperator->symbol, token.mathOperator->symbol));
        }
        previous = &token;
    }
    return true;
}

bool CompiledFormula::ReduceOnce(Tokens& tokens) {
    auto chosen = tokens.end();
    for (auto token = tokens.begin(); token != tokens.end(); ++token)
        if (token->mathOperator && (chosen == tokens.end() || HigherOrEqualPriority(*token, *chosen)))
            chosen = token;
    if (tokens.empty() || chosen == tokens.end() - 1)
        return Error("Can't have an operator closing the expression");
    if (chosen == tokens.end()) // as in "2sqrt(4)", where a unary operator stood between two numbers
        return Error("Can't solve expression: ", tokens, " ");

    const Token& right = chosen[1];
    if (chosen->mathOperator->unary) {
        if (right.mathOperator)
            return Error("Priorization error: Can't have a prioritized unary operator left of another unary operator");
        steps.push_back({chosen->mathOperator->apply, right.slot, right.slot});
        tokens.erase(chosen);
        return true;
    }

    if (chosen == tokens.begin())
        return Error("Priorization error: Can't open an expression with a non-unary operator");
    const Token& left = chosen[-1];
    if (left.mathOperator || right.mathOperator)
        return Error("Priorization error: Can't have something other than a number left and right of an operator");
    steps.push_back({chosen->mathOperator->apply, left.slot, right.slot});
    tokens.erase(chosen, chosen + 2);
    return true;
}

bool CompiledFormula::HigherOrEqualPriority(const Token& later, const Token& candidate) {
    if (later.depth != candidate.depth)
        return later.depth > candidate.depth;
    if (later.mathOperator->unary)
        return true;
    return !candidate.mathOperator->unary && later.mathOperator->Rank() >= candidate.mathOperator->Rank();
}

bool CompiledFormula::Error(std::string message) {
    errors.push_back(std::move(message));
    return false;
}

bool CompiledFormula::Error(std::string message, const Tokens& quoted, std::string ending) {
    quotedNumbers = quoted;
    quoteEnding = std::move(ending);
    return Error(std::move(message));
}

} // namespace Morvale::Halcyn::Framework
