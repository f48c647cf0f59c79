#pragma once

#include <stdexcept>
#include <vector>

namespace gm {

// Walks the caller's list, which may grow or shrink meanwhile: Reset, then MoveNext and Current in a loop. `List` is
// any list with an index, such as the save's.
template <class T, class List = std::vector<T>>
class Iterator {
public:
    explicit Iterator(List& list) : _list(&list) {}

    int Index() const { return _index; }
    bool IsFirst() const { return _index == 0; }
    bool IsLast() const { return _index + 1 == std::ssize(*_list); }
    // The entries themselves, to change them in the list; both throw when it is empty.
    T& First() const { return At(0); }
    T& Last() const { return At(_list->size() - 1); }

    // Read from the list once for each step.
    const T& Current() {
        if (_isChangeCur)
            _current = At(_index);
        _isChangeCur = false;
        return _current;
    }

    // False at the end of the list.
    bool MoveNext() {
        if (++_index >= std::ssize(*_list))
            return false;
        _isChangeCur = true;
        return true;
    }

    void Reset() {
        _index = -1;
        _isChangeCur = true;
    }

private:
    T& At(std::size_t index) const {
        if (index >= _list->size())
            throw std::out_of_range("the iterator's list has no such entry");
        return (*_list)[index];
    }

    List* _list;
    int _index = -1;
    T _current{};
    bool _isChangeCur = true;
};

} // namespace gm
