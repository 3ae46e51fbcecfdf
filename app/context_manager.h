#pragma once
// The stack of open views. The galaxy map is pushed first and stays at the bottom; a view
// pushed over it (the settings) leaves it running underneath, and popping resumes it. Over a
// scene's own HUD (the game's statistics) the stack starts empty: the HUD is its bottom.
#include <memory>
#include <vector>

#include "app/base_context.h"

class BaseView;
class UIManager;

class ContextManager {
public:
    // Opens the galaxy map at once.
    explicit ContextManager(UIManager& uiManager);
    // Opens `bottom` at once; none leaves the stack empty.
    ContextManager(UIManager& uiManager, std::unique_ptr<BaseContext> bottom);

    void Push(std::unique_ptr<BaseContext> nextContext);
    // Nothing happens on an empty stack.
    void Pop();
    // The top context, or null when the stack is empty.
    BaseContext* PeekOrNull() const;
    size_t size() const { return _contextStack.size(); }
    // Whether a view lies above the bottom one, which the player never closes.
    bool HasViewAboveBottom() const { return _contextStack.size() > bottomDepth_; }

private:
    BaseView* ViewOf(const BaseContext& context);

    UIManager& uiManager_;
    std::vector<std::unique_ptr<BaseContext>> _contextStack;
    size_t bottomDepth_ = 0;
};
