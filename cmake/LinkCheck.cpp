// The program of a layer's link check: it is never run. Being linked with a
// whole layer and the layers below it is the whole of its work.
int main()
{
    return 0;
}
