#include <cstdio>

int main()
{
    std::puts("zalen-fit");
    return 0;
}
